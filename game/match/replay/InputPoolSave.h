#pragma once
// A copy of the thirteen input flags of one logic step (InputPool), in the pool's order and
// under its names: the per-step record keeps one so that a replay hands the input entity the
// same input again. A default copy holds cleared flags.

#include "engine/core/Vector3.h"

struct InputPoolSave {
    // The flags as they stand in the pool now.
    static InputPoolSave Take();
    // Writes all thirteen back into the pool.
    void ResumeInputPool() const;

    bool hasTouched = false;
    bool isFirstTouchTheRock = false;
    engine::Vector2 relativityPositionFirstTouchTheRock;
    bool isMoveTouchTheRock = false;
    engine::Vector2 relativityPositionMoveTouchTheRock;
    bool isEndTouchTheRock = false;
    bool isButtonAClicked = false;
    float ButtonAClickedTime = 0.0f;
    bool isButtonAFirstTouched = false;
    bool isButtonAContinueTouched = false;
    float ButtonAClickedContinueTime = 0.0f;
    bool isButtonAFinishedTouched = false;
    bool isButtonBClicked = false;

    bool operator==(const InputPoolSave&) const = default;
};
