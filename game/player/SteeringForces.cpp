// The forces of the steering: arrive, seek, pursuit, walk, dribble and the joystick run.
#include <algorithm>
#include <limits>

#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/MySteeringBehaviors.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// How fast a dribble or a joystick run speeds up, in m/s per second.
constexpr float kRunAcceleration = 10.0f;
// The arrive speed is the distance over (deceleration x this).
constexpr float kDecelerationTweaker = 0.3f;
// A joystick dribbler closer to the ball than this (squared, flat) keeps his facing.
constexpr float kFaceBallDistSqr = 0.03f;

}  // namespace

// Gives the change from the current velocity to the wanted one, so a body already moving as wanted
// gets zero. Height is ignored.
Vector3 MySteeringBehaviors::Arrive(const Vector3& target, Deceleration deceleration, const Vector3& position) const {
    const MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    const Vector3 ToTarget = (target - position).Flat();
    const float dist = ToTarget.Magnitude();
    // Inside the radius the answer is zero, not a braking force against the current velocity.
    if (dist <= ParamLoader::arriveDisRadius) return Vector3::zero();
    // At slow (3) the factor is 0.9, so 4.5 m away asks for 5 m/s; at fast (1) it is 0.3 and asks
    // for 15 m/s. Both are then capped at the current limit.
    const float factor = static_cast<float>(static_cast<int>(deceleration)) * kDecelerationTweaker;
    const float speed = std::min(dist / factor, d.m_dCurrentMaxSpeedRun);
    return ToTarget * (speed / dist) - d.m_dCurrentVelocity;
}

Vector3 MySteeringBehaviors::Seek(const Vector3& target, const Vector3& position) const {
    const MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    // Unlike Arrive, this keeps the height difference and asks for full speed right up to the
    // target.
    return (target - position).Normalized() * d.m_dCurrentMaxSpeedRun - d.m_dCurrentVelocity;
}

Vector3 MySteeringBehaviors::Pursuit(const SoccerBall* ball, const Vector3& position) const {
    const MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    if (ball == nullptr) return Vector3::zero();
    // The time to reach the ball at its own speed; a still ball is aimed at where it lies.
    const float currentBallVel = ball->GetVelocity().Flat().Magnitude();
    // A ball 10 m away rolling at 5 m/s is looked for 2 s ahead. The infinite time avoids dividing
    // by zero.
    const float futureTime = currentBallVel > 0.0f ? Vector3::Distance(ball->GetPosition(), position) / currentBallVel
                                                   : std::numeric_limits<float>::infinity();
    const Vector3 toBall = (ball->FuturePosition(futureTime) - position).Flat();
    const float dist = toBall.Magnitude();
    if (dist <= ParamLoader::arriveDisRadius) return Vector3::zero();
    return toBall * (d.m_dCurrentMaxSpeedRun / dist) - d.m_dCurrentVelocity;
}

// Returns the wanted velocity itself, without subtracting the current one as Arrive, Seek and
// Pursuit do. Dribble and RockControl answer in this way too.
Vector3 MySteeringBehaviors::Walk(const Vector3& position) const {
    const MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    return (d.runModePara_Walk.target - position).Normalized() * d.m_dCurrentMaxSpeedRun;
}

Vector3 MySteeringBehaviors::Dribble(const Player* player, float deltatime) const {
    const MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    if (player == nullptr) return Vector3::zero();
    // From 3 m/s a step of 0.02 s allows 3.2 m/s. A body above its limit drops to the limit at
    // once.
    const float speed =
        std::min(d.m_dCurrentVelocity.Magnitude() + kRunAcceleration * deltatime, d.m_dCurrentMaxSpeedRun);
    return (SoccerBall::Pos() - player->Pos()).Flat().Normalized() * speed;
}

// Works out the user's run from the stick. It also changes the speed kind and may turn the body,
// so it is not a pure query like the other forces.
Vector3 MySteeringBehaviors::RockControl(Player* player, bool isDrribling, float deltatime) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    if (player == nullptr) return Vector3::zero();
    const RockMovePara& rock = player->Match().player.rockPara;
    if (!rock.isRocking) {
        SetCurrentMaxSpeed(false, SpeedType::Null);
        player->SetRotationToBall();
        return Vector3::zero();
    }
    d.m_dCurrentSpeed = d.m_dCurrentVelocity.Magnitude();
    if (isDrribling) {
        SetCurrentMaxSpeed(false, rock.rockOut ? SpeedType::MaxSpeedRunWithBall : SpeedType::SlowSpeedRunWithBall);
        // The turn comes before Heading() is read below, so the run follows the new facing. Within
        // about 0.17 m of the ball a tiny move would swing that facing widely.
        if ((player->Pos() - SoccerBall::Pos()).Flat().SqrMagnitude() >= kFaceBallDistSqr) player->SetRotationToBall();
    } else {
        SetCurrentMaxSpeed(false,
                           rock.rockOut ? SpeedType::MaxSpeedRunWithoutBall : SpeedType::SlowSpeedRunWithoutBall);
    }
    const float speed = std::min(d.m_dCurrentSpeed + kRunAcceleration * deltatime, d.m_dCurrentMaxSpeedRun);
    Vector3 direction = player->Heading();
    if (!isDrribling) {
        const Vector3 push = PushOffBallCarrier(*player);
        // The sum is normalized again, so the push bends the run without changing its speed. A
        // full push at right angles to the heading turns it by 45 degrees.
        if (push.SqrMagnitude() > 0.0f) direction = (direction + push).Normalized();
    }
    return direction * speed;
}

// Gives a push of length 0 to 1 away from the opponent in control of the ball, and zero when the
// team, its opponents or the carrier is missing.
Vector3 MySteeringBehaviors::PushOffBallCarrier(const Player& player) const {
    const SoccerTeam* team = m_dMySteeringBehaviorsData.runModePara_RockControl.myTeam;
    const SoccerTeam* opponents = team != nullptr ? team->GetOpponents() : nullptr;
    const MyPlayerBase* carrier = opponents != nullptr ? opponents->GetControllingPlayer() : nullptr;
    if (carrier == nullptr) return Vector3::zero();
    const Vector3 away = player.Pos() - carrier->Pos();
    const float distSqr = away.SqrMagnitude();
    if (distSqr < ForbiddenDisSqr) return away.Normalized();
    // The push fades evenly over the squared distance, from 1 at ForbiddenDisSqr to 0 at
    // EffectDisSqr, so it does not jump at either edge. Halfway between the two squares it is 0.5.
    if (distSqr < EffectDisSqr)
        return away.Normalized() * ((EffectDisSqr - distSqr) / (EffectDisSqr - ForbiddenDisSqr));
    return Vector3::zero();
}
