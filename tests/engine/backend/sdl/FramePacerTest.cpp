#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A clock that moves only when the pacer waits or the game works. Waits end at a chosen share
// of what was asked, as a real sleep may end early or late.
struct FakeClock {
    double now = 100.0;
    double waitShare = 1.0;
    std::vector<double> begins;

    FramePacer Pacer() {
        return FramePacer([this] { return now; }, [this](double seconds) { now += seconds * waitShare; });
    }
    float Frame(FramePacer& pacer, int rate, double work) {
        const float length = pacer.BeginFrame(rate);
        begins.push_back(now);
        now += work;
        return length;
    }
};

TEST(FramePacerTest, FramesBeginOnePeriodApartEvenWhenWaitsEndEarly) {
    for (const double share : {1.0, 0.3}) {
        FakeClock clock;
        clock.waitShare = share;
        FramePacer pacer = clock.Pacer();
        for (int i = 0; i < 10; ++i) clock.Frame(pacer, 40, 0.004);
        for (size_t i = 1; i < clock.begins.size(); ++i)
            EXPECT_GE(clock.begins[i] - clock.begins[i - 1], 0.025 - 1e-4) << "share " << share << " frame " << i;
        EXPECT_NEAR(clock.begins.back() - clock.begins.front(), 9 * 0.025, 0.002);
    }
}

TEST(FramePacerTest, EachFrameReportsTheRealTimeSinceThePreviousOneBegan) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    EXPECT_FLOAT_EQ(clock.Frame(pacer, 40, 0.004), 0.025f);  // the first frame: one period
    EXPECT_FLOAT_EQ(clock.Frame(pacer, 40, 0.060), 0.025f);
    EXPECT_NEAR(clock.Frame(pacer, 40, 0.004), 0.060f, 1e-6f);  // the slow frame's real length
}

// After a slow frame the schedule starts again from it: no burst of frames to catch up.
TEST(FramePacerTest, ASlowFrameIsNotFollowedByABurst) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    clock.Frame(pacer, 40, 0.0);
    clock.Frame(pacer, 40, 0.200);
    clock.Frame(pacer, 40, 0.0);
    clock.Frame(pacer, 40, 0.0);
    EXPECT_NEAR(clock.begins[3] - clock.begins[2], 0.025, 1e-9);
}

TEST(FramePacerTest, ThePlatformsOwnPaceAndRatesBelowOneRunAtSixtyFramesASecond) {
    for (const int rate : {Time::kPlatformFrameRate, 0}) {
        FakeClock clock;
        FramePacer pacer = clock.Pacer();
        clock.Frame(pacer, rate, 0.0);
        clock.Frame(pacer, rate, 0.0);
        EXPECT_NEAR(clock.begins[1] - clock.begins[0], 1.0 / 60.0, 1e-9) << rate;
    }
}

}  // namespace
}  // namespace engine
