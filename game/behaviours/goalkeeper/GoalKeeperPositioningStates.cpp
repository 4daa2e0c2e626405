// Where the keeper stands while play runs: the guard point between the ball and his goal on one of
// his circles, his home point while the ball is out of his third, or, pressing, out toward the
// ball. His footwork takes him there.
#include <algorithm>

#include "game/behaviours/goalkeeper/CommonGoalKeeperMoveControl.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "game/match/tables/ParamLoader.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace GoalKeeperStates {

namespace {

using engine::Vector3;
using G = KeeperGeometry;

// A ball no higher than this, within this squared distance, not moving away, is caught in front of
// a keeper whose side has it.
constexpr float kOwnSideCatchHighest = 0.5f;
constexpr float kMovingAwayDot = 0.1f;
// A ball below this in his area within the squared distance is caught in front of him.
constexpr float kFacingCatchHighest = 1.0f;
// The opponents' controller this far from the ball (squared) no longer plays it.
constexpr float kControllerOffTheBallSqr = 12.25f;

// The right half's geometry turned to the keeper's half.
Vector3 OnHisHalf(const GoalKeeper& keeper, Vector3 point) {
    if (!keeper.DefendsRightHalf()) point.z = -point.z;
    return point;
}

// The guard point on the circle into `point`; false, with `point` untouched, when the line from the
// ball does not cross it.
bool GuardPoint(const GoalKeeper& keeper, const Vector3& center, float radius, const Vector3& ball, Vector3& point) {
    Vector3 crossing = point;
    if (!MathCal::GetTheLineAndCircleIntersection(OnHisHalf(keeper, center), radius, ball,
                                                  OnHisHalf(keeper, G::defendReference), crossing)) {
        return false;
    }
    point = {crossing.x, 0.0f, crossing.z};
    return true;
}

// A point wider than the clamp point's x is replaced by the clamp point on its side.
Vector3 Clamped(const GoalKeeper& keeper, const Vector3& point, const Vector3& clampMax) {
    if (point.x > clampMax.x) return OnHisHalf(keeper, clampMax);
    if (point.x < -clampMax.x) return OnHisHalf(keeper, {-clampMax.x, 0.0f, clampMax.z});
    return point;
}

void StartFootwork(GoalKeeper& keeper) {
    keeper.HostSharedState(CommonGoalKeeperMoveControl::GetInstance());
    keeper.m_dMyPlayerBaseData.standPos = keeper.GetMiddleServeStandPosition();
}

void MoveTo(GoalKeeper& keeper, const Vector3& point) {
    keeper.m_dMyPlayerBaseData.m_pStandPositionParameter.runDestination = point;
    keeper.UpdateSharedState();
}

// The ball close in front of a keeper whose side has it, coming his way.
bool OwnSideBallToCatch(GoalKeeper& keeper, const Vector3& ballPos, const Vector3& ballVel) {
    const Vector3 toBall = ballPos - keeper.Pos().Flat();
    return keeper.Body()->IsReadyToKick() && Vector3::Dot(toBall, ballVel) < kMovingAwayDot &&
           SoccerBall::Pos().y <= kOwnSideCatchHighest &&
           toBall.SqrMagnitude() < ParamLoader::GK_FacingCatchingBallMyTeamRangeSqr;
}

// The pressing point: out along the line toward the ball, farther out the deeper the ball is in the
// long-ball zone; else 3 m short of the ball, within the box of the two guard points.
void PressingPoint(GoalKeeper& keeper, const Vector3& ballPos, Vector3& point) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    GuardPoint(keeper, G::MiddleToGLCircleCenter, G::MiddleToGLradius, ballPos, d.intersectionSmall);
    GuardPoint(keeper, G::FarToGLCircleCenter, G::FarToGLRadius, ballPos, d.intersectionBig);
    const Vector3 small = d.intersectionSmall;
    const Vector3 far = d.intersectionBig;
    float kadio = 0.0f;
    if (keeper.IsBallInLongPlace(kadio)) {
        point = {small.x + (far.x - small.x) * kadio, 0.0f, small.z + (far.z - small.z) * kadio};
        return;
    }
    const Vector3 toBall = (ballPos - small).Flat();
    const float toBallDis = toBall.Magnitude();
    // On the guard point itself there is no way toward the ball: he keeps his point.
    if (toBallDis <= 0.0f) return;
    point = small + toBall * ((toBallDis - ParamLoader::GK_WithoutPlayersDefendDis) / toBallDis);
    point.x = std::clamp(point.x, std::min(small.x, far.x), std::max(small.x, far.x));
    point.z = std::clamp(point.z, std::min(small.z, far.z), std::max(small.z, far.z));
    point.y = 0.0f;
}

}  // namespace

template <class Derived>
void AttackPositioning<Derived>::Enter(GoalKeeper* keeper) {
    StartFootwork(*keeper);
}

template <class Derived>
void AttackPositioning<Derived>::Exit(GoalKeeper* keeper) {
    keeper->ExitSharedState();
}

template <class Derived>
void AttackPositioning<Derived>::Execute(GoalKeeper* keeper) {
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    const Vector3 ballPos = SoccerBall::Pos().Flat();
    const Vector3 ballVel = keeper->Pitch()->Ball()->GetVelocity();
    Vector3 point = d.m_pStandPositionParameter.runDestination;
    if (!keeper->BallInDangerousRegion()) {
        point = d.standPos;
    } else if (keeper->BallInSmallExclusionArea()) {
        if (OwnSideBallToCatch(*keeper, ballPos, ballVel)) {
            keeper->Body()->resetKickRegulator();
            keeper->GetFSM()->ChangeState(GK_FacingCatchingBall::GetInstance());
            return;
        }
        if (GuardPoint(*keeper, G::ClosestToGLCircleCenter, G::ClosestToGLRadius, ballPos, point)) {
            point = Clamped(*keeper, point, G::xMaxPosBig);
        }
    } else if (GuardPoint(*keeper, G::MiddleToGLCircleCenter, G::MiddleToGLradius, ballPos, point)) {
        point = Clamped(*keeper, point, G::MiddleToGLxMaxPos);
    }
    MoveTo(*keeper, point);
}

template <class Derived>
void DefendPositioning<Derived>::Enter(GoalKeeper* keeper) {
    StartFootwork(*keeper);
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    d.timeRegulatorCommonStates.ResetPeriodTime(0.5f);
    d.GoalKeeperPress = !keeper->BallInSmallExclusionArea(keeper->Pos());
}

template <class Derived>
void DefendPositioning<Derived>::Exit(GoalKeeper* keeper) {
    keeper->ExitSharedState();
}

template <class Derived>
void DefendPositioning<Derived>::Execute(GoalKeeper* keeper) {
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    const Vector3 ballPos = SoccerBall::Pos().Flat();
    const MyPlayerBase* controller = keeper->Team()->GetOpponents()->GetControllingPlayer();
    // Without a controller the cover is tested around the ball.
    const Vector3 oppPlayerPos = controller != nullptr ? controller->Pos() : ballPos;
    Vector3 point = d.m_pStandPositionParameter.runDestination;
    if (!keeper->BallInDangerousRegion()) {
        d.GoalKeeperPress = false;
        MoveTo(*keeper, d.standPos);
        return;
    }
    const bool ballInArea = keeper->BallInBigExclusionArea();
    if (Vector3::SqrDistance(ballPos, keeper->Pos().Flat()) <= ParamLoader::Gk_WillFacingCatchedBallSqr &&
        SoccerBall::Pos().y < kFacingCatchHighest && ballInArea) {
        keeper->GetFSM()->ChangeState(GK_FacingCatchingBall::GetInstance());
        return;
    }
    const auto controllerOffTheBall = [&] {
        return controller == nullptr ||
               Vector3::SqrDistance(controller->Pos().Flat(), ballPos) > kControllerOffTheBallSqr;
    };
    const auto ballReachesHisLine = [&] {
        d.CanReachPlayer = keeper->Pitch()->Ball()->GetPositionAndVelocityAppointZPos(
            keeper->Pos().z, d.ballReachPos, d.ballReachVel, d.ballReachTime);
        return d.CanReachPlayer;
    };
    if (keeper->CanGoalKeeperRunToChaseBall() || (ballInArea && controllerOffTheBall() && ballReachesHisLine())) {
        keeper->GetFSM()->ChangeState(GK_CommonPushOrPickBall::GetInstance());
        return;
    }
    if (!keeper->IsThereHasDefendPlayer(oppPlayerPos) || d.GoalKeeperPress) {
        d.GoalKeeperPress = true;
        PressingPoint(*keeper, ballPos, point);
    } else {
        const bool inGoalArea = keeper->BallInSmallExclusionArea();
        const Vector3& center = inGoalArea ? G::ClosestToGLCircleCenter : G::MiddleToGLCircleCenter;
        const float radius = inGoalArea ? G::ClosestToGLRadius : G::MiddleToGLradius;
        if (GuardPoint(*keeper, center, radius, ballPos, point)) point = Clamped(*keeper, point, G::MiddleToGLxMaxPos);
    }
    MoveTo(*keeper, point);
}

template class AttackPositioning<AttackLeft>;
template class AttackPositioning<AttackRight>;
template class DefendPositioning<DefendLeft>;
template class DefendPositioning<DefendRight>;

}  // namespace GoalKeeperStates
