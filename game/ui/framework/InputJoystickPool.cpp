#include "game/ui/framework/InputJoystickPool.h"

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
