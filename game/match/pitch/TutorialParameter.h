#pragma once
// The flags of the tutorial match: which of the buttons and the joystick the user has touched in
// the sub-state that asked for it, and whether an opponent has received the ball. The user-control
// states and the receive-ball behaviour write them; the tutorial state reads them.

#include <optional>

#include "game/match/framework/FlexibleTimeController.h"

struct TutorialParameter {
    bool HasTouchRock = false;
    bool HasTouchPassButton = false;
    bool HasTouchShootButton = false;
    bool HasTouchSlidingButton = false;
    bool HasTouchSwitchButton = false;
    bool OppsHasReceiveBall = false;
    // The step timer, made by the first step that waits.
    std::optional<FlexibleTimeController> timeRegulator;
};
