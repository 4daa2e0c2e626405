/*
 * Converts between calendar dates and ticks counted from 0001-01-01, and serves the current time
 * from one replaceable source. Dates pass through a day count in both directions, and Clock::Ticks
 * asks whichever source was set last, starting with the system's local time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the year's end; January and February
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 April gives 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 719162 days from 0001-01-01 to 1970-01-01
}

// The reverse of DaysFromCivil. For 1970-01-01, z is 719468, era 4, doe 135080, yoe 369 and doy
// 306; mp is then 10, which means January, so the year 1969 goes up by one.
void CivilFromDays(int64_t daysSinceYear1, int& year, int& month, int& day) {
    int64_t z = daysSinceYear1 - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

std::unique_ptr<TickSource>& Source() {
    static std::unique_ptr<TickSource> source = std::make_unique<SystemTickSource>();
    return source;
}

}  // namespace

int64_t SystemTickSource::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // The part of the second in 100 ns units: 123,456,789 ns gives 1,234,567.
    const int64_t subTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000 / 100;
    const int64_t ticks = (DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86'400 +
                           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) *
                              Clock::kTicksPerSecond +
                          subTicks;
    // Local time can jump back, as when daylight saving ends. Results still rise by at least one
    // tick per call, until the clock has caught up.
    last_ = ticks > last_ ? ticks : last_ + 1;
    return last_;
}

CountingTickSource::CountingTickSource(int32_t seed, int64_t step)
    : now_(DateTime{2026, 1, 1, 12, 0, 0}.ToTicks() + static_cast<int64_t>(seed) * Clock::kTicksPerSecond),
      step_(step > 0 ? step : 1) {}

DateTime DateTime::FromTicks(int64_t ticks) {
    int64_t days = ticks / Clock::kTicksPerDay;
    int64_t rest = ticks % Clock::kTicksPerDay;
    // Division rounds towards zero, so a negative time borrows a day: tick -1 is the last second
    // of the day before. Fractions of a second are dropped.
    if (rest < 0) {
        rest += Clock::kTicksPerDay;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    const int64_t secs = rest / Clock::kTicksPerSecond;
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    return t;
}

int64_t DateTime::ToTicks() const {
    return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86'400 + hour * 3600 +
            minute * 60 + second) *
           Clock::kTicksPerSecond;
}

// Positive when b is the later; noon to the next midnight is 0.5.
double DateTime::DaysBetween(const DateTime& a, const DateTime& b) {
    return static_cast<double>(b.ToTicks() - a.ToTicks()) / static_cast<double>(Clock::kTicksPerDay);
}

int64_t Clock::Ticks() { return Source()->Now(); }

void Clock::SetSource(std::unique_ptr<TickSource> source) {
    // Null brings back a new system source.
    Source() = source ? std::move(source) : std::make_unique<SystemTickSource>();
}

}  // namespace engine
