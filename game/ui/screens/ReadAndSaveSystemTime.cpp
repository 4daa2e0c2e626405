/*
 * Keeps one date as JSON text in the game's store and gives it back only when it can be trusted as
 * a date. Saving copies the six fields of the clock's time into a plain record and stores its text
 * unchecked; reading parses that text, rebuilds the date and tests it before handing it on. A
 * caller must therefore handle an empty result.
 */
#include "game/ui/screens/ReadAndSaveSystemTime.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/GameData.h"

namespace {

bool Within(int value, int min, int max) { return value >= min && value <= max; }

// A date the calendar has: every field in range and the day within its month (a date that
// comes back unchanged from the clock's own count).
bool IsRealDate(const engine::DateTime& date) {
    if (!Within(date.year, 1, 9999) || !Within(date.month, 1, 12) || !Within(date.day, 1, 31) ||
        !Within(date.hour, 0, 23) || !Within(date.minute, 0, 59) || !Within(date.second, 0, 59))
        return false;
    // 30 February passes the ranges above, as 30 lies within 1 to 31, so this round trip has to
    // reject it.
    return engine::DateTime::FromTicks(date.ToTicks()) == date;
}

}  // namespace

void ReadAndSaveSystemTime::SetSavedSystemTime(const engine::DateTime& date) {
    const DateTimeStruct stored{date.year, date.month, date.day, date.hour, date.minute, date.second};
    GameData::SaveLimitedTimeFirstTimeShowTime(engine::json::Write(stored));
}

std::optional<engine::DateTime> ReadAndSaveSystemTime::GetSavedSystemTime() {
    const std::string text = GameData::ReadLimitedTimeFirstTimeShowTime();
    const std::optional<DateTimeStruct> stored = engine::json::Read<DateTimeStruct>(text);
    const engine::DateTime date = stored ? engine::DateTime{stored->year, stored->month, stored->day, stored->hour,
                                                            stored->minute, stored->second}
                                         : engine::DateTime{};
    // A failed parse leaves an empty date, which this test skips by looking at stored first.
    if (!stored || !IsRealDate(date)) {
        engine::Log::Warning("ReadAndSaveSystemTime: the offer's first-show date \"" + text + "\" does not read");
        return std::nullopt;
    }
    return date;
}
