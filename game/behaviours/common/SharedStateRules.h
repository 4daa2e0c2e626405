#pragma once
// What the shared behaviour states agree on: signed turns and the turn edges of kicks and dribble
// turns, the point where a clip's foot meets the ball, braking, the probability test, the match
// sounds, the run to a stand point, the telegram by which a state ends itself, and the half a side defends.
//
// Angles are in degrees; a yaw is 0 along +z and grows clockwise seen from above (90 along +x); a
// signed turn lies in [-180, 180], positive to the right.

#include <optional>

#include "engine/core/Vector3.h"
#include "game/match/framework/MessageType.h"
#include "game/match/presentation/AudioType.h"
#include "game/player/BehaviourPhases.h"

class MyPlayerBase;

class SharedStateRules {
public:
    // A pass or shot turning by more than this is a back kick.
    static constexpr float turnAngleEdge = 90.0f;

    // The signed turn from the heading to the direction (on the pitch plane).
    static float SignedTurn(const engine::Vector3& heading, const engine::Vector3& direction);
    static bool IsBackKick(float turnAngle);
    // The turn clip of a dribble turn: none up to 70 degrees either way, a right or left turn up
    // to 130, else a back turn.
    static std::optional<TurnType> DribbleTurnOf(float turnAngle);
    // Back turns always turn counter-clockwise: a positive turn becomes the long way round.
    static float CounterClockwise(float turnAngle);
    // The body position plus the clip's foot offset turned by the body's yaw.
    static engine::Vector3 FootPoint(const MyPlayerBase& player, const engine::Vector3& ballOffset);
    // Braking from `velocity` to a stop over `brakingTime` seconds: the deceleration to apply,
    // and one step of it on the body.
    static void StartDeceleration(MyPlayerBase& player, const engine::Vector3& velocity, float brakingTime);
    static void Decelerate(MyPlayerBase& player);
    // A recorded draw from [0, 1] below the probability.
    static bool ProbabilityTest(float probability);
    // Plays a match sound, when the match has its sounds.
    static void PlaySound(AudioType sound);
    // Runs toward the point facing the ball until he is within 0.25 m of it; true once there.
    static bool RunTowardsBallTo(MyPlayerBase& player, const engine::Vector3& point);
    // The telegram to the player himself, from his own id.
    static void SendToSelf(const MyPlayerBase& player, MessageType msg);
    // Whether his side defends the right-region half (the one at z > 0).
    static bool DefendsTheRightHalf(const MyPlayerBase& player);
};
