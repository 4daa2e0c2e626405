/*
 * Checks that clock ticks keep rising, that a seeded counting source repeats itself, and that
 * dates convert to ticks and back.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using engine::Clock;
using engine::CountingTickSource;
using engine::DateTime;

class ClockTest : public ::testing::Test {
protected:
    // The source is shared by the whole program, so it is reset here lest a counting source reach
    // the next test.
    void TearDown() override { Clock::SetSource(nullptr); }
};

TEST_F(ClockTest, TicksStrictlyIncreaseOnEverySource) {
    for (int counting = 0; counting < 2; ++counting) {
        // The first pass runs on the default source, the second on the counting one.
        if (counting) Clock::SetSource(std::make_unique<CountingTickSource>(5));
        int64_t last = Clock::Ticks();
        for (int i = 0; i < 1000; ++i) {
            const int64_t t = Clock::Ticks();
            ASSERT_GT(t, last);
            last = t;
        }
    }
}

TEST_F(ClockTest, CountingSourceIsReproducibleForASeed) {
    CountingTickSource a(42), b(42), c(43);
    EXPECT_EQ(a.Now(), b.Now());
    EXPECT_NE(a.Now(), c.Now());
}

TEST_F(ClockTest, DatesRoundTripAndDifferInFractionalDays) {
    const DateTime d{2024, 2, 29, 18, 30, 15};
    EXPECT_EQ(DateTime::FromTicks(d.ToTicks()), d);
    EXPECT_EQ((DateTime{1, 1, 1, 0, 0, 0}.ToTicks()), 0);
    // Half a day is left from noon on the 31st, and 1 January adds a whole one.
    EXPECT_DOUBLE_EQ(DateTime::DaysBetween({2024, 12, 31, 12, 0, 0}, {2025, 1, 2, 0, 0, 0}), 1.5);
    // Ticks since year 1: 1 January 2026 is day 739616.
    EXPECT_NEAR(static_cast<double>(DateTime{2026, 1, 1}.ToTicks()) / Clock::kTicksPerDay, 739616.0, 0.5);
}
