/*
 * Holds the two operations on the shared input record: wiping it, and taking a click.
 */
#include "game/ui/framework/InputJoystickPool.h"

#include "engine/input/Input.h"

namespace {
constexpr int kLeftMouseButton = 0;
}

void InputJoystickPool::ClearInputPool() {
    LastAxisJoystickHorizontalAndVertical = {};
    AxisJoystickHorizontalAndVertical = {};
    ButtonJoystickABeginTouched = false;
    ButtonJoystickATouching = false;
    ButtonJoystickAEndTouched = false;
    ButtonJoystickAClicked = false;
    ButtonJoystickBClicked = false;
    ButtonJoystickXClicked = false;
    ButtonJoystickYClicked = false;
    HasArriveCenter = false;
    currentRockType = RockTypeForUI::Null;
}

// A and B pending together make one click. The mouse release is only read, not consumed, so
// another call in the same frame sees it again.
bool InputJoystickPool::TakeRemoteClick(const engine::Input& input) {
    if (!input.MouseButtonReleased(kLeftMouseButton) && !ButtonJoystickAClicked && !ButtonJoystickBClicked)
        return false;
    ButtonJoystickAClicked = false;
    ButtonJoystickBClicked = false;
    return true;
}
