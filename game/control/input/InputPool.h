#pragma once
// The user's input of the current logic step, as the input states leave it for the input entity:
// the joystick's first touch, move and release, and the presses of buttons A and B.

#include "engine/core/Vector3.h"

class InputPool {
public:
    // A new touch, or a press of A or B on a remote; the walk-on and line-up steps skip with it.
    static inline bool hasTouched = false;
    static inline bool isFirstTouchTheRock = false;
    static inline engine::Vector2 relativityPositionFirstTouchTheRock;
    static inline bool isMoveTouchTheRock = false;
    static inline engine::Vector2 relativityPositionMoveTouchTheRock;
    static inline bool isEndTouchTheRock = false;
    static inline bool isButtonAClicked = false;
    static inline float ButtonAClickedTime = 0.0f;
    static inline bool isButtonAFirstTouched = false;
    static inline bool isButtonAContinueTouched = false;
    static inline float ButtonAClickedContinueTime = 0.0f;
    static inline bool isButtonAFinishedTouched = false;
    static inline bool isButtonBClicked = false;
};
