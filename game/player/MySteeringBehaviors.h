#pragma once
// The velocity of one body for its movement states: arrive at a point, seek a point, pursue the
// ball, walk, dribble, and run under the user's joystick, with a collision avoidance that pushes
// a runner away from the nearest player in its way. It also keeps the body's current speed limit
// and its kind, which the sprint stamina reads each step.
//
// The steering keeps its own velocity: a movement state hands the body's velocity over when it
// sets a mode up, and each Do...Work changes the steering's velocity and returns it. Forces are
// added to the velocity as they are, with no mass and no step scaling; only the dribble and the
// joystick speeds grow with the step length. No result is ever NaN: a zero-length direction gives
// a zero force, and a still ball is aimed at where it lies.

#include <cstdint>
#include <variant>

#include "engine/core/Vector3.h"
#include "game/player/MySteeringBehaviorsData.h"
#include "game/player/PlayerCapacity.h"
#include "game/player/RunMode.h"

class MyPlayerBase;
class Player;

// The parameters a run mode's set-up hands over; none for the modes that keep their own.
using RunModeParam =
    std::variant<std::monostate, RunModePara_Seek, RunModePara_Pursuit, RunModePara_Walk, RunModePara_RockControl>;

class MySteeringBehaviors {
public:
    // Squared distances of the joystick run's push-off from the opponents' ball carrier.
    static constexpr float ForbiddenDisSqr = 0.25f;
    static constexpr float EffectDisSqr = 0.49f;

    MySteeringBehaviors(const PlayerCapacity& playerCapacity, Player* player);

    // The four speeds from the capacities; a run limit in force follows them under its kind.
    void SetSpeeds(const PlayerCapacity& playerCapacity);

    // Sets a run mode up with the body's current velocity: its parameters, its speed limit, and
    // for arrive and seek a fresh nearest player and an avoidance scan in the next step.
    void SetRunModePara(run_mode currentRunMode, const RunModeParam& Param, const engine::Vector3& currentVelocity);
    // The speed limit and its kind for `speedType`; with downCurrentSpeed (the sprint budget is
    // spent) a sprint is lowered to its slow speed instead and `speedType` is not used.
    void SetCurrentMaxSpeed(bool downCurrentSpeed, SpeedType speedType);

    // One update of the velocity each, which is returned; `position` is the body's.
    engine::Vector3 DoArriveWork(const engine::Vector3& position);
    engine::Vector3 DoSeekWork(const engine::Vector3& position);
    engine::Vector3 DoPursuitBallWork(const engine::Vector3& position);
    engine::Vector3 DoWalkWork(const engine::Vector3& position);
    engine::Vector3 DoDribbleWork(float deltatime);
    engine::Vector3 DoRockControlWork(float deltatime);

    MySteeringBehaviorsData m_dMySteeringBehaviorsData;

private:
    engine::Vector3 Arrive(const engine::Vector3& target, Deceleration deceleration,
                           const engine::Vector3& position) const;
    engine::Vector3 Seek(const engine::Vector3& target, const engine::Vector3& position) const;
    engine::Vector3 Pursuit(const SoccerBall* ball, const engine::Vector3& position) const;
    engine::Vector3 Walk(const engine::Vector3& position) const;
    engine::Vector3 Dribble(const Player* player, float deltatime) const;
    engine::Vector3 RockControl(Player* player, bool isDrribling, float deltatime);
    // The push away from the player in the way; ClosetPlayer is the mode's nearest player, kept up
    // to date by the scans, found at the transforms' change count closetPlayerFoundAt.
    engine::Vector3 CollisionAvoidance(const MyPlayerBase* mySelf, const engine::Vector3& position,
                                       MyPlayerBase*& ClosetPlayer, std::uint64_t closetPlayerFoundAt);
    // The joystick run's push away from the opponents' ball carrier (zero when none is near).
    engine::Vector3 PushOffBallCarrier(const Player& player) const;
    void TruncateVelocity();
    bool CanMaxRunning() const;
};
