#pragma once
// One logic step's input flags as the input recorder stores them in JSON: the pool's thirteen
// values under its names, the two positions split into their axes, floats widened to doubles.
// A default record holds cleared flags.

#include "engine/json/JsonRecord.h"

struct InputPoolSave;

struct InputSaveDataJson {
    // The flags as they stand in InputPool now.
    static InputSaveDataJson FromInputPool();
    // Writes the record back into InputPool (doubles narrowed to floats).
    void ResumeInputPool() const;

    bool hasTouched = false;
    bool isFirstTouchTheRock = false;
    double relativityPositionFirstTouchTheRockX = 0.0;
    double relativityPositionFirstTouchTheRockY = 0.0;
    bool isMoveTouchTheRock = false;
    double relativityPositionMoveTouchTheRockX = 0.0;
    double relativityPositionMoveTouchTheRockY = 0.0;
    bool isEndTouchTheRock = false;
    bool isButtonAClicked = false;
    double ButtonAClickedTime = 0.0;
    bool isButtonAFirstTouched = false;
    bool isButtonAContinueTouched = false;
    double ButtonAClickedContinueTime = 0.0;
    bool isButtonAFinishedTouched = false;
    bool isButtonBClicked = false;

    bool operator==(const InputSaveDataJson&) const = default;

    FOOTBALL_JSON_RECORD(InputSaveDataJson, hasTouched, isFirstTouchTheRock, relativityPositionFirstTouchTheRockX,
                         relativityPositionFirstTouchTheRockY, isMoveTouchTheRock, relativityPositionMoveTouchTheRockX,
                         relativityPositionMoveTouchTheRockY, isEndTouchTheRock, isButtonAClicked, ButtonAClickedTime,
                         isButtonAFirstTouched, isButtonAContinueTouched, ButtonAClickedContinueTime,
                         isButtonAFinishedTouched, isButtonBClicked)
};
