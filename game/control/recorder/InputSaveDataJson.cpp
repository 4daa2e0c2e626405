/*
 * Carries one step's input between the live pool and a JSON record, in both directions through an
 * InputPoolSave, so neither direction touches the pool's fields directly.
 */
#include "game/control/recorder/InputSaveDataJson.h"

#include "game/match/replay/InputPoolSave.h"

InputSaveDataJson InputSaveDataJson::FromInputPool() {
    const InputPoolSave p = InputPoolSave::Take();
    // The values fill the record by position, so their order must follow the field declarations in
    // the header; two neighbouring flags swapped here would still compile.
    return {p.hasTouched,
            p.isFirstTouchTheRock,
            p.relativityPositionFirstTouchTheRock.x,
            p.relativityPositionFirstTouchTheRock.y,
            p.isMoveTouchTheRock,
            p.relativityPositionMoveTouchTheRock.x,
            p.relativityPositionMoveTouchTheRock.y,
            p.isEndTouchTheRock,
            p.isButtonAClicked,
            p.ButtonAClickedTime,
            p.isButtonAFirstTouched,
            p.isButtonAContinueTouched,
            p.ButtonAClickedContinueTime,
            p.isButtonAFinishedTouched,
            p.isButtonBClicked};
}

// Every field is set before the final call hands the whole set over; a field added to the record
// needs a line here and one in FromInputPool. Values that began as floats come back unchanged,
// since a double holds each float exactly.
void InputSaveDataJson::ResumeInputPool() const {
    const auto f = [](double value) { return static_cast<float>(value); };
    InputPoolSave p;
    p.hasTouched = hasTouched;
    p.isFirstTouchTheRock = isFirstTouchTheRock;
    p.relativityPositionFirstTouchTheRock = {f(relativityPositionFirstTouchTheRockX), f(relativityPositionFirstTouchTheRockY)};
    p.isMoveTouchTheRock = isMoveTouchTheRock;
    p.relativityPositionMoveTouchTheRock = {f(relativityPositionMoveTouchTheRockX), f(relativityPositionMoveTouchTheRockY)};
    p.isEndTouchTheRock = isEndTouchTheRock;
    p.isButtonAClicked = isButtonAClicked;
    p.ButtonAClickedTime = f(ButtonAClickedTime);
    p.isButtonAFirstTouched = isButtonAFirstTouched;
    p.isButtonAContinueTouched = isButtonAContinueTouched;
    p.ButtonAClickedContinueTime = f(ButtonAClickedContinueTime);
    p.isButtonAFinishedTouched = isButtonAFinishedTouched;
    p.isButtonBClicked = isButtonBClicked;
    p.ResumeInputPool();
}
