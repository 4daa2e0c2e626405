#pragma once
// The three clips a receiver stops the ball with, low, high and chest, shared by the computer's
// and the user's receptions.

#include <optional>

#include "engine/core/Vector3.h"
#include "game/player/AnimationType.h"
#include "game/player/BehaviourPhases.h"

struct StopBallClip {
    animation_type clip;
    // From the clip's start to its touch of the ball.
    float reachTime;
    // From the touch to the put-down.
    float afterTime;
    // Where the clip meets the ball, and where it puts the ball down (none: where it lies).
    engine::Vector3 ballOffset;
    std::optional<engine::Vector3> afterBallOffset;
};

// The clip of a stop; none for Null.
const StopBallClip* StopBallClipOf(UseWitchAnimation stop);
