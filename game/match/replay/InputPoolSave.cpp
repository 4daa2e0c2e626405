#include "game/match/replay/InputPoolSave.h"

#include "game/control/input/InputPool.h"

InputPoolSave InputPoolSave::Take() {
    using P = InputPool;
    return {P::hasTouched,
            P::isFirstTouchTheRock,
            P::relativityPositionFirstTouchTheRock,
            P::isMoveTouchTheRock,
            P::relativityPositionMoveTouchTheRock,
            P::isEndTouchTheRock,
            P::isButtonAClicked,
            P::ButtonAClickedTime,
            P::isButtonAFirstTouched,
            P::isButtonAContinueTouched,
            P::ButtonAClickedContinueTime,
            P::isButtonAFinishedTouched,
            P::isButtonBClicked};
}

void InputPoolSave::ResumeInputPool() const {
    using P = InputPool;
    P::hasTouched = hasTouched;
    P::isFirstTouchTheRock = isFirstTouchTheRock;
    P::relativityPositionFirstTouchTheRock = relativityPositionFirstTouchTheRock;
    P::isMoveTouchTheRock = isMoveTouchTheRock;
    P::relativityPositionMoveTouchTheRock = relativityPositionMoveTouchTheRock;
    P::isEndTouchTheRock = isEndTouchTheRock;
    P::isButtonAClicked = isButtonAClicked;
    P::ButtonAClickedTime = ButtonAClickedTime;
    P::isButtonAFirstTouched = isButtonAFirstTouched;
    P::isButtonAContinueTouched = isButtonAContinueTouched;
    P::ButtonAClickedContinueTime = ButtonAClickedContinueTime;
    P::isButtonAFinishedTouched = isButtonAFinishedTouched;
    P::isButtonBClicked = isButtonBClicked;
}
