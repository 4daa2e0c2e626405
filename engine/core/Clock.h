#pragma once
// Wall-clock ticks of 100 ns since the start of year 1 (local time), from a replaceable tick
// source that returns a larger value on every call; the local date and time derived from it.

#include <cstdint>
#include <memory>

namespace engine {

class TickSource {
public:
    virtual ~TickSource() = default;
    virtual int64_t Now() = 0;
};

// The machine's local clock, bumped by one tick where two calls would read the same time.
class SystemTickSource : public TickSource {
public:
    int64_t Now() override;

private:
    int64_t last_ = 0;
};

// A reproducible clock for tests and headless runs: starts at a fixed local time shifted by the
// seed (in seconds) and advances by `step` ticks on every call.
class CountingTickSource : public TickSource {
public:
    explicit CountingTickSource(int32_t seed, int64_t step = 10'000);
    int64_t Now() override { return now_ += step_; }

private:
    int64_t now_;
    int64_t step_;
};

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime FromTicks(int64_t ticks);
    int64_t ToTicks() const;
    // Fractional days from a to b (negative when b is earlier).
    static double DaysBetween(const DateTime& a, const DateTime& b);
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    static int64_t Ticks();
    static DateTime Now() { return DateTime::FromTicks(Ticks()); }
    // Replaces the tick source; null restores the system clock.
    static void SetSource(std::unique_ptr<TickSource> source);
};

}  // namespace engine
