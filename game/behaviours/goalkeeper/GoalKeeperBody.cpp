/*
 * Gives the keeper's states small stateless helpers for his body and the ball. Holding and
 * releasing are a pair that swaps the ball in his hands with the match ball, so a kick has to
 * release before the match ball is placed and hit. The two pitch limiters differ in whether they
 * touch a point that already lies inside.
 */
#include "game/behaviours/goalkeeper/GoalKeeperBody.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace {

// The plane of the pitch for VectorCal's turns.
constexpr int kXZPlane = 2;

}  // namespace

void GoalKeeperBody::Play(MyPlayerBase& keeper, animation_type clip) {
    if (AnimationController* clips = keeper.Body()->animationCtrl) clips->PlayAnimation(clip);
}

// The offset is turned by the current yaw, so the body has to face its final way before this is
// asked.
engine::Vector3 GoalKeeperBody::PointOf(const MyPlayerBase& keeper, const engine::Vector3& offset) {
    return keeper.Pos() + VectorCal::TurnVec3WithAngle(offset, keeper.Body()->Angle(), kXZPlane);
}

// The keeper must stand on a pitch that has its ball, as both are dereferenced.
SoccerBall& GoalKeeperBody::Ball(const MyPlayerBase& keeper) { return *keeper.Pitch()->Ball(); }

void GoalKeeperBody::HoldTheBall(MyPlayerBase& keeper) {
    SoccerBall& ball = Ball(keeper);
    ball.StopBall();
    keeper.Body()->HoldTheBall(ball, true);
}

void GoalKeeperBody::ReleaseTheBall(MyPlayerBase& keeper) {
    keeper.Body()->HoldTheBall(Ball(keeper), false);
}

// Only a point beyond a line moves. With a line at x 30 and a margin of 0.5, 31 becomes 29.5 while
// 29.9 stays.
engine::Vector3 GoalKeeperBody::BackInsideThePitch(const engine::Vector3& point, float margin) {
    constexpr engine::Vector3 low = GameRegion::pitchLeftBottom;
    constexpr engine::Vector3 high = GameRegion::pitchRightTop;
    engine::Vector3 inside = point;
    if (inside.x < low.x) inside.x = low.x + margin;
    if (inside.x > high.x) inside.x = high.x - margin;
    if (inside.z < low.z) inside.z = low.z + margin;
    if (inside.z > high.z) inside.z = high.z - margin;
    return inside;
}

// Here 29.9 would become 29.5 as well. The margin must stay below half the pitch's width and
// length, or the clamp's limits would cross.
engine::Vector3 GoalKeeperBody::WithinThePitch(const engine::Vector3& point, float margin) {
    engine::Vector3 inside = point;
    inside.x = std::clamp(inside.x, GameRegion::pitchLeftBottom.x + margin, GameRegion::pitchRightTop.x - margin);
    inside.z = std::clamp(inside.z, GameRegion::pitchLeftBottom.z + margin, GameRegion::pitchRightTop.z - margin);
    return inside;
}

bool GoalKeeperBody::InShootout(const MyPlayerBase& keeper) {
    return keeper.Match().pitch.pitchCurrentState == pitch_state::GamePenaltyShootout;
}
