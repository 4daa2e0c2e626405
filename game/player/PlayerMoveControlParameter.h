#pragma once
// What the movement states keep per body: the target handed to the last SetCurrentRunMode, and
// the turn-to-ball timer of IdleTowardsBall (made the first time the body idles toward the ball).

#include <optional>

#include "engine/core/Vector3.h"
#include "game/match/framework/FlexibleTimeController.h"

struct PlayerMoveControlParameter {
    engine::Vector3 runDestination;
    std::optional<FlexibleTimeController> IdleTowardsBallUpdateRegulator;
};
