/*
 * Checks the dark overlay that fades over the match picture, through its alpha, its visibility and
 * its running time. ShowBackground picks a mode and a duration, the frames that follow move the
 * alpha, and the overlay hides itself when the time is up or StopShowing is called. The tests run
 * on frames of 1/60 s, so a duration turns directly into a frame count.
 */
#include "game/match/presentation/BlackBackground.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/ScreenTexture.h"
#include "tests/game/match/presentation/PresentationFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BlackBackgroundTest : public PresentationTest {
protected:
    BlackBackground& Fade() const { return *BlackBackground::GetInstance(); }
    float Alpha() const { return Fade().blackBackground->Get<engine::ScreenTexture>()->Tint().a; }
    bool Shown() const { return Fade().blackBackground->ActiveSelf(); }
    // Frames until the overlay is hidden, at most `limit`; how many ran.
    int FramesUntilHidden(int limit) {
        int frames = 0;
        while (Shown() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(BlackBackgroundTest, AFlashRisesToItsPeakHalfWayAndEndsHiddenOnTime) {
    Fade().ShowBackground(ShowState::appearToDisappear, 0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 0.0f);
    float peak = 0.0f;
    int peakFrame = 0;
    int frames = 0;
    // The cap of 60 frames is twice the 30 that a 0.5 s fade needs, so an overlay that never hides
    // fails the checks below instead of looping forever.
    while (Shown() && frames < 60) {
        RunFrames(1);
        ++frames;
        if (Shown() && Alpha() > peak) {
            peak = Alpha();
            peakFrame = frames;
        }
    }
    // The alpha climbs 0.5 in 0.25 s, which is 1/30 a frame. The peak may fall between two frames,
    // so one frame's change is the tolerance, and one frame's time is it for the two times below.
    EXPECT_NEAR(peak, 0.5f, 1.0f / 30.0f + 1e-4f);
    EXPECT_NEAR(peakFrame * kFrame, 0.25f, kFrame + 1e-4f);
    EXPECT_NEAR(frames * kFrame, 0.5f, kFrame + 1e-4f);
    EXPECT_FALSE(Fade().isShowing);
}

// Each mode starts from its own alpha and moves by its change over the time; every one of them,
// the plain appear included, ends with the overlay hidden.
TEST_F(BlackBackgroundTest, EveryModeStartsFromItsAlphaAndEndsHidden) {
    struct Case {
        ShowState mode;
        float start, atAQuarter;
    };
    // After 15 frames a quarter of the 1 s has passed. The plain modes change by 0.5 over the
    // whole time, so they have moved 0.125; the two-way modes do it in half the time and have
    // moved 0.25.
    for (const Case& c : {Case{ShowState::disappear, 0.5f, 0.375f}, Case{ShowState::appear, 0.0f, 0.125f},
                          Case{ShowState::appearToDisappear, 0.0f, 0.25f}, Case{ShowState::disappearToAppear, 0.5f, 0.25f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Fade().ShowBackground(c.mode, 1.0f);
        EXPECT_EQ(Alpha(), c.start);
        RunFrames(15);
        EXPECT_NEAR(Alpha(), c.atAQuarter, 1e-3f);
        // 45 of the 60 frames are left, and one more is allowed for rounding in the summed frame
        // times.
        EXPECT_LE(FramesUntilHidden(60), 46);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(BlackBackgroundTest, ANonPositiveOrNonFiniteTimeChangesNothing) {
    engine::LogCapture log;
    for (const float time : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(time);
        Fade().ShowBackground(ShowState::appearToDisappear, time);
        EXPECT_FALSE(Fade().isShowing);
        EXPECT_FALSE(Shown());
        RunFrames(2);
        EXPECT_FALSE(Shown());
    }
    // The capture spans the whole loop, so this is the total: four times are refused, but only two
    // of them are warned about.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(BlackBackgroundTest, ASecondFadeRestartsFromItsModesStart) {
    Fade().ShowBackground(ShowState::appearToDisappear, 1.0f);
    // 20 frames are a third of a second, which puts the alpha near 0.33 on its way up to 0.5,
    // clearly away from the start value checked next.
    RunFrames(20);
    EXPECT_GT(Alpha(), 0.3f);
    Fade().ShowBackground(ShowState::appearToDisappear, 1.0f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Fade().currentTime, 0.0f);
    Fade().ShowBackground(ShowState::disappearToAppear, 1.0f);
    EXPECT_EQ(Alpha(), 0.5f);
}

TEST_F(BlackBackgroundTest, AtTimeScaleZeroAFadeStandsStillAndStopShowingEndsIt) {
    Fade().ShowBackground(ShowState::appearToDisappear, 0.5f);
    RunFrames(6);
    const float alpha = Alpha();
    engine::Time::SetScale(0.0f);
    // Two seconds of frames would outlast the 0.5 s fade four times over if it did not follow the
    // scaled time. StopShowing then hides the overlay at once, without needing a frame to run.
    RunFrames(120);
    EXPECT_EQ(Alpha(), alpha);
    EXPECT_TRUE(Shown());
    Fade().StopShowing();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Fade().isShowing);
}

}  // namespace
