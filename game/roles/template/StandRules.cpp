#include "game/roles/template/StandRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

constexpr int kDeepestLine = 1;
constexpr int kFrontLine = 5;

bool IsStandLine(int line) { return line >= kDeepestLine && line <= kFrontLine; }

// How far the line stands inside the half the operation serves, from the halfway line.
float DepthInOwnHalf(float lineZ, StandOperation operation) { return ServesLeftRegion(operation) ? -lineZ : lineZ; }

float FlankSign(const StandRule& rule, StandOperation operation) {
    return ServesLeftRegion(operation) ? rule.leftRegionSign : rule.rightRegionSign;
}

// The back-line funnel's stand x: the x base while the line is less than CenterBackEdgeZMinPos
// inside the own half, s x the fixed x from CenterBackEdgeZMaxPos on, and between the two the x
// base shifted toward the middle in proportion to the depth.
float FunnelX(const StandRule& rule, float xBase, float depth, StandOperation operation) {
    const float s = FlankSign(rule, operation);
    if (depth < GameRegion::CenterBackEdgeZMinPos) return xBase;
    if (depth >= GameRegion::CenterBackEdgeZMaxPos) return s * rule.fixedX;
    return xBase - s * (depth - GameRegion::CenterBackEdgeZMinPos) * rule.shift / GameRegion::CenterbackEdgeZLengh;
}

struct Radii {
    float closed;
    float farest;
};

// The near and far radius by the ball's third, seen from the goal the side defends: tighter in the
// own third.
Radii RadiiFor(int ballRegion, StandOperation operation) {
    const int ownThird = ServesLeftRegion(operation) ? 1 : 3;
    if (ballRegion == ownThird) return {GameRegion::defendClosedDis, GameRegion::defendFarDis};
    if (ballRegion == 2) return {GameRegion::middleClosedDis, GameRegion::middleFarDis};
    return {GameRegion::attackClosedDis, GameRegion::attackFarDis};
}

// The ball is on the flank opposite the role's own one: at x >= 12 for a far flank at +x, below
// -12 for one at -x.
bool OnTheFarFlank(float ballX, const StandRule& rule, StandOperation operation) {
    if (FlankSign(rule, operation) < 0.0f) return ballX >= GameRegion::xMidfielderRightEdge;
    return ballX < GameRegion::xMidfielderLeftEdge;
}

// The central midfielders' point: the plain point while the ball's ground position is within the
// radius of it (the far radius on the far flank), else the point one radius from the ball on the
// straight way from the plain point to it.
Vector3 FollowingTheBall(const MyPlayerBase& player, const StandRule& rule, StandOperation operation, Vector3 plain,
                         StandInputReport& report) {
    const Vector3 ballPos = SoccerBall::Pos().Flat();
    const Vector3 toBall = ballPos - plain;
    const float distanceSq = toBall.SqrMagnitude();
    if (!std::isfinite(distanceSq)) {
        report.BadBall(player);
        return plain;
    }
    const Radii radii = RadiiFor(player.Match().ball.ballRegion, operation);
    if (distanceSq <= radii.closed * radii.closed) return plain;
    const float radius = OnTheFarFlank(ballPos.x, rule, operation) ? radii.farest : radii.closed;
    if (distanceSq <= radius * radius) return plain;
    return ballPos - toBall / std::sqrt(distanceSq) * radius;
}

}  // namespace

void StandInputReport::BadLine(const MyPlayerBase& player, int line, int ownLine) {
    if (lineReported_) return;
    lineReported_ = true;
    engine::Log::Warning("footballer " + std::to_string(player.ID()) + " (role " +
                         std::to_string(static_cast<int>(player.Role())) + ") stands on Z line " +
                         std::to_string(line) + ", not one of his side's lines 1 to 5; he takes his own line " +
                         std::to_string(ownLine));
}

void StandInputReport::BadBall(const MyPlayerBase& player) {
    if (ballReported_) return;
    ballReported_ = true;
    engine::Log::Warning("footballer " + std::to_string(player.ID()) + " (role " +
                         std::to_string(static_cast<int>(player.Role())) +
                         ") cannot follow a ball whose position is not a number; he keeps his line's point");
}

namespace StandRules {

float LineZ(const MyPlayerBase& player, StandInputReport& report) {
    const AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    int line = stand.ZLineIndex;
    if (!IsStandLine(line)) {
        line = std::clamp(stand.zSrcLineIndex, kDeepestLine, kFrontLine);
        report.BadLine(player, stand.ZLineIndex, line);
    }
    return player.Team()->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(line)];
}

void SetStandPoint(MyPlayerBase& player, const StandRule& rule, StandOperation operation, StandInputReport& report) {
    AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    Vector3 point = stand.runDestination;
    if (rule.onTheGround) point.y = 0.0f;
    point.z = LineZ(player, report);
    switch (rule.kind) {
        case StandRule::Kind::Plain:
            point.x = stand.xBaseStandPos;
            break;
        case StandRule::Kind::BackLineFunnel:
            point.x = FunnelX(rule, stand.xBaseStandPos, DepthInOwnHalf(point.z, operation), operation);
            break;
        case StandRule::Kind::FollowingTheBall:
            point.x = stand.xBaseStandPos;
            point = FollowingTheBall(player, rule, operation, point, report);
            break;
    }
    stand.runDestination = point + stand.runOffset;
}

void FinishReset(MyPlayerBase& player, std::optional<float> xBase) {
    AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    if (xBase) stand.xBaseStandPos = *xBase;
    stand.xSrcBaseStandPos = stand.xBaseStandPos;
    stand.ZLineIndex = stand.zSrcLineIndex;
    stand.runOffset = engine::Vector3::zero();
}

}  // namespace StandRules
