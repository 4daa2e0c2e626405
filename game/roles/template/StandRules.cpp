#include "game/roles/template/StandRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerRoleTable.h"
#include "game/team/SoccerTeam.h"

namespace {

constexpr int kDeepestLine = 1;
constexpr int kFrontLine = 5;

bool IsStandLine(int line) { return line >= kDeepestLine && line <= kFrontLine; }

// How far the line stands inside the half the operation serves, from the halfway line.
float DepthInOwnHalf(float lineZ, StandOperation operation) { return ServesLeftRegion(operation) ? -lineZ : lineZ; }

// The back-line funnel's stand x: the x base while the line is less than CenterBackEdgeZMinPos
// inside the own half, s x the fixed x from CenterBackEdgeZMaxPos on, and between the two the x
// base shifted toward the middle in proportion to the depth.
float FunnelX(const StandRule& rule, float xBase, float depth, StandOperation operation) {
    const float s = ServesLeftRegion(operation) ? rule.leftRegionSign : rule.rightRegionSign;
    if (depth < GameRegion::CenterBackEdgeZMinPos) return xBase;
    if (depth >= GameRegion::CenterBackEdgeZMaxPos) return s * rule.fixedX;
    return xBase - s * (depth - GameRegion::CenterBackEdgeZMinPos) * rule.shift / GameRegion::CenterbackEdgeZLengh;
}

}  // namespace

void BadLineReport::Warn(const MyPlayerBase& player, int line, int ownLine) {
    if (reported_) return;
    reported_ = true;
    engine::Log::Warning("footballer " + std::to_string(player.ID()) + " (role " +
                         std::to_string(static_cast<int>(player.Role())) + ") stands on Z line " +
                         std::to_string(line) + ", not one of his side's lines 1 to 5; he takes his own line " +
                         std::to_string(ownLine));
}

namespace StandRules {

float LineZ(const MyPlayerBase& player, BadLineReport& report) {
    const AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    int line = stand.ZLineIndex;
    if (!IsStandLine(line)) {
        line = std::clamp(stand.zSrcLineIndex, kDeepestLine, kFrontLine);
        report.Warn(player, stand.ZLineIndex, line);
    }
    return player.Team()->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(line)];
}

void SetStandPoint(MyPlayerBase& player, const StandRule& rule, StandOperation operation, BadLineReport& report) {
    AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    const float zPos = LineZ(player, report);
    const float xPos = rule.funnel ? FunnelX(rule, stand.xBaseStandPos, DepthInOwnHalf(zPos, operation), operation)
                                   : stand.xBaseStandPos;
    stand.runDestination.x = xPos;
    stand.runDestination.z = zPos;
    stand.runDestination = stand.runDestination + stand.runOffset;
}

std::optional<float> FlankXBase(const MyPlayerBase& player, team_region region) {
    const StandLeftOrRight side = player.m_dMyPlayerBaseData.m_pStandPositionParameter.m_StandLeftRight;
    if (side == StandLeftOrRight::Middle) return ResetRow::Centre().XBase(region, false);
    const float edge = PlayerRoleTable::RowOf(player.Role()).xBaseStandPos;
    const bool leftFlank = side == StandLeftOrRight::Left;
    switch (region) {
        case team_region::left: return leftFlank ? -edge : edge;
        case team_region::right: return leftFlank ? edge : -edge;
    }
    return std::nullopt;
}

void FinishReset(MyPlayerBase& player, std::optional<float> xBase) {
    AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    if (xBase) stand.xBaseStandPos = *xBase;
    stand.xSrcBaseStandPos = stand.xBaseStandPos;
    stand.ZLineIndex = stand.zSrcLineIndex;
    stand.runOffset = engine::Vector3::zero();
}

}  // namespace StandRules
