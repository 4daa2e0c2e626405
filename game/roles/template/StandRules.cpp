#include "game/roles/template/StandRules.h"

#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerRoleTable.h"
#include "game/team/SoccerTeam.h"

namespace StandRules {

void PlainStandPoint(MyPlayerBase& player) {
    AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    stand.runDestination.x = stand.xBaseStandPos;
    stand.runDestination.z = player.Team()->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(stand.ZLineIndex)];
    stand.runDestination = stand.runDestination + stand.runOffset;
}

std::optional<float> CentreXBase(team_region region) {
    switch (region) {
        case team_region::left: return GameRegion::standMiddle + GameRegion::XBaseBias;
        case team_region::right: return GameRegion::standMiddle - GameRegion::XBaseBias;
    }
    return std::nullopt;
}

std::optional<float> FlankXBase(const MyPlayerBase& player, team_region region) {
    const StandLeftOrRight side = player.m_dMyPlayerBaseData.m_pStandPositionParameter.m_StandLeftRight;
    if (side == StandLeftOrRight::Middle) return CentreXBase(region);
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
