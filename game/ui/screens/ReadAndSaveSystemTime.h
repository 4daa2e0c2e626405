#pragma once
// The limited-time offer's first-show date, kept in the store as the JSON text of a
// DateTimeStruct: the local wall-clock time in whole seconds.

#include <optional>

#include "engine/core/Clock.h"
#include "engine/json/JsonRecord.h"

struct DateTimeStruct {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    FOOTBALL_JSON_RECORD(DateTimeStruct, year, month, day, hour, minute, second)
};

class ReadAndSaveSystemTime {
public:
    ReadAndSaveSystemTime() = delete;

    static void SetSavedSystemTime(const engine::DateTime& date);
    // None, with a log line, when the stored text is missing, does not parse or is no real date.
    static std::optional<engine::DateTime> GetSavedSystemTime();
};
