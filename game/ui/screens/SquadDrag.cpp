/*
 * Turns one touch into either a drag of a squad row or nothing. The screen calls BeginTouch, then
 * Pick if a row lies under the finger, then HoldTouch each frame, and places the copy at
 * DragPosition while the answer is Drag.
 */
#include "game/ui/screens/SquadDrag.h"

#include <cmath>

#include "engine/core/Screen.h"

void SquadDrag::BeginTouch(engine::Vector2 at) {
    touchedButton = isButtonMoving = isMovedToOtherButton = false;
    touchBeginPos = at;
}

void SquadDrag::Pick(ChooseWhitchButton type, int index) {
    touchedButton = true;
    chooseButtonType = type;
    chooseButtonNumber = index;
}

SquadDrag::HoldStep SquadDrag::HoldTouch(engine::Vector2 at, float heldFor, float longPress) {
    if (!touchedButton) return HoldStep::None;
    touchCurrentPos = at;
    touchMovePos = {(at.x - touchBeginPos.x) / static_cast<float>(engine::Screen::width),
                    (at.y - touchBeginPos.y) / static_cast<float>(engine::Screen::height)};
    // Once a drag runs, the time and distance tests no longer apply, so it may go any distance.
    if (isButtonMoving) return HoldStep::Drag;
    if (heldFor < longPress) return HoldStep::None;
    // On a screen 1000 wide, 50 pixels sideways give 0.05, which already gives up.
    if (std::fabs(touchMovePos.x) >= kGiveUpMove || std::fabs(touchMovePos.y) >= kGiveUpMove) {
        touchedButton = false;
        return HoldStep::None;
    }
    isMovedToOtherButton = false;
    isButtonMoving = true;
    MoveToButtonNumber = -1;
    // Without this reset the copy would jump by the distance drifted during the long press.
    touchBeginPos = touchCurrentPos;
    touchMovePos = {};
    return HoldStep::StartDrag;
}

engine::Vector3 SquadDrag::DragPosition() const {
    return startPosition + engine::Vector3{touchMovePos.x, touchMovePos.y, 0.0f};
}

void SquadDrag::SetTarget(ChooseWhitchButton type, int index) {
    isMovedToOtherButton = true;
    MoveToButtonType = type;
    MoveToButtonNumber = index;
}

void SquadDrag::ClearTarget() {
    isMovedToOtherButton = false;
    MoveToButtonNumber = -1;
}
