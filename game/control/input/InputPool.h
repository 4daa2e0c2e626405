#pragma once
// The user's input of the current logic step, as the input states leave it for the input entity:
// the joystick's first touch, move and release, and the presses of buttons A and B. The match's
// record holds it (MatchState::inputPool); the per-step record keeps a copy of it for a replay.

#include "engine/core/Vector3.h"

struct InputPool {
    // A new touch, or a press of A or B on a remote; the walk-on and line-up steps skip with it.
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

    bool operator==(const InputPool&) const = default;
};
