// The velocities of served balls.
#include <algorithm>

#include "game/match/ball/SoccerBall.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"

namespace {

// The passer's PassPower sets the flat speed, from which the velocity towards the target is worked
// out and its vertical part limited.
constexpr float kSteepestDrop = -10.0f;

}  // namespace

engine::Vector3 SoccerTeam::GetSpeedToDesEdgeServe(const MyPlayerBase* passer, const engine::Vector3& startPos,
                                                   const engine::Vector3& endPos) const {
    const float speed = PlayerCapacitySteeringClass::GetPassXZSpeed(passer->Capacity().PassPower, startPos, endPos);
    engine::Vector3 velocity = SoccerBall::getBallFlyingToPositionSpeed(startPos, endPos, speed);
    // The lift for this speed must not be below kSteepestDrop, as clamp needs ordered bounds.
    velocity.y = std::clamp(velocity.y, kSteepestDrop, SoccerBall::GetHitBallYSpeed(speed));
    return velocity;
}
