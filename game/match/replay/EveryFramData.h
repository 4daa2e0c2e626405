#pragma once
// One live logic step as the per-step record keeps it: the ball's position and velocity at the
// start of the step and the input flags of the step.

#include "engine/core/Vector3.h"
#include "game/match/replay/InputPoolSave.h"

struct EveryFramData {
    engine::Vector3 ballPos;
    engine::Vector3 ballVelocity;
    InputPoolSave inputPoolSave;
};
