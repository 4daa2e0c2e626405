/*
 * Exercises the match timers against clocks that the tests move by hand. Most timers read the
 * shared logic clock, one counts only the time it is fed, and one follows real time. A timer is
 * armed, the clock is advanced, and IsTimeEnd is asked on both sides of the expected end. Since
 * the clocks are global, they are put back around the tests that use them.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/match/framework/FlexibleRealTimeController.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/framework/LogicClock.h"
#include "game/match/framework/TimeRegulatorAfterFirst.h"
#include "game/match/framework/TimeRegulatorUpdate.h"

namespace {

constexpr float kStep = 0.04f;

class TimerTest : public ::testing::Test {
protected:
    // The logic clock is shared state, so it is zeroed both before a test and after it, for the
    // tests that follow.
    void SetUp() override { LogicClock::Current().LogicTime = 0.0f; }
    void TearDown() override { LogicClock::Current().LogicTime = 0.0f; }

    // One logic step, as the step loop advances the clock; returns the steps it took until the timer
    // reported its wait over (at most `limit`).
    template <class Timer>
    static int StepsUntilOver(const Timer& timer, int limit = 1000) {
        // The clock moves before the timer is asked, so even a timer that is already over gives 1,
        // not 0.
        for (int steps = 1; steps <= limit; ++steps) {
            LogicClock::Current().LogicTime += kStep;
            if (timer.IsTimeEnd()) return steps;
        }
        // The wait was not over within the limit; no real count can be negative.
        return -1;
    }
};

TEST_F(TimerTest, FlexibleTimerIsOffUntilArmedAndOverOnceTheWaitHasPassed) {
    FlexibleTimeController timer;
    // However late the clock is, a timer that was never armed does not report an end.
    LogicClock::Current().LogicTime = 100.0f;
    EXPECT_FALSE(timer.IsTimeEnd());

    LogicClock::Current().LogicTime = 10.0f;
    timer.ResetPeriodTime(0.5f);
    LogicClock::Current().LogicTime = 10.46f;
    EXPECT_FALSE(timer.IsTimeEnd());
    // Exactly 0.5 s after arming at 10.0: the end itself counts as over, and the timer stays over
    // until it is armed again or disabled.
    LogicClock::Current().LogicTime = 10.5f;
    EXPECT_TRUE(timer.IsTimeEnd());
    LogicClock::Current().LogicTime = 11.0f;
    EXPECT_TRUE(timer.IsTimeEnd());

    timer.DisableRegulator();
    EXPECT_FALSE(timer.IsTimeEnd());
    // Re-enabling keeps the wait and counts it from now.
    timer.ReEnableRegulator();
    EXPECT_FALSE(timer.IsTimeEnd());
    // Re-enabled at 11.0 with the old wait of 0.5 s, so it ends at 11.5.
    LogicClock::Current().LogicTime = 11.5f;
    EXPECT_TRUE(timer.IsTimeEnd());

    // A negative wait has already passed when it is set.
    timer.ResetPeriodTime(-1.0f);
    EXPECT_TRUE(timer.IsTimeEnd());
}

TEST_F(TimerTest, FlexibleTimerOnLogicStepsEndsAtTheFirstStepThatReachesTheWait) {
    LogicClock::Current().LogicTime = 10.0f;
    FlexibleTimeController timer;
    timer.ResetPeriodTime(0.5f);
    const int steps = StepsUntilOver(timer);
    EXPECT_GE(LogicClock::Current().LogicTime - 10.0f, 0.5f);
    EXPECT_LT(LogicClock::Current().LogicTime - kStep - 10.0f, 0.5f);
    // 12 steps make 0.48 s, still short of 0.5, and 13 make 0.52 s. The wait falls mid-step, so
    // rounding in the summed clock cannot change the count.
    EXPECT_EQ(steps, 13);
}

TEST_F(TimerTest, TimersFreezeWithTheLogicAndCopiesExpireTogether) {
    FlexibleTimeController timer;
    timer.ResetPeriodTime(1.0f);
    for (int frame = 0; frame < 500; ++frame) EXPECT_FALSE(timer.IsTimeEnd());  // no logic step runs

    LogicClock::Current().LogicTime = 0.4f;
    // Copied with 0.4 s of the wait gone. The copy keeps the original's start; counting from the
    // moment of copying would end it at 1.4 instead of 1.0.
    const FlexibleTimeController copy = timer;
    int steps = 0;
    // The step limit keeps a timer that never ends from hanging the test.
    while (!timer.IsTimeEnd() && steps < 100) {
        EXPECT_FALSE(copy.IsTimeEnd());
        LogicClock::Current().LogicTime += kStep;
        ++steps;
    }
    EXPECT_TRUE(copy.IsTimeEnd());
    EXPECT_GE(LogicClock::Current().LogicTime, 1.0f);
}

TEST_F(TimerTest, ReplayingAStretchOfLogicTimeExpiresAtTheSameStep) {
    LogicClock::Current().LogicTime = 3.0f;
    FlexibleTimeController timer;
    timer.ResetPeriodTime(0.7f);
    // Uses up 0.2 s of the 0.7 s wait, so the snapshot is taken in the middle of it, with 0.5 s or
    // 13 steps left.
    LogicClock::Current().LogicTime += 5 * kStep;

    // A snapshot holds the clock and a copy of the timer; restoring it re-runs the same steps.
    const float savedTime = LogicClock::Current().LogicTime;
    const FlexibleTimeController savedTimer = timer;
    const int live = StepsUntilOver(timer);
    LogicClock::Current().LogicTime = savedTime;
    timer = savedTimer;
    EXPECT_FALSE(timer.IsTimeEnd());
    EXPECT_EQ(StepsUntilOver(timer), live);
}

TEST_F(TimerTest, AfterFirstTimerIsOverAtOnceThenWaitsAfterReEnabling) {
    LogicClock::Current().LogicTime = 7.0f;
    TimeRegulatorAfterFirst timer(2.0f);
    // No time has passed since construction, yet the first wait counts as over. Only re-enabling
    // starts the 2 s, here from 7.0 to 9.0.
    EXPECT_TRUE(timer.IsTimeEnd());

    timer.ReEnableRegulator();
    EXPECT_FALSE(timer.IsTimeEnd());
    LogicClock::Current().LogicTime = 8.99f;
    EXPECT_FALSE(timer.IsTimeEnd());
    LogicClock::Current().LogicTime = 9.0f;
    EXPECT_TRUE(timer.IsTimeEnd());

    timer.ReEnableRegulator();
    // Puts the timer back to being over at once, cancelling the wait that was just started.
    timer.ReSetTimeRegulator();
    EXPECT_TRUE(timer.IsTimeEnd());
    timer.DisableRegulator();
    EXPECT_FALSE(timer.IsTimeEnd());
}

TEST_F(TimerTest, UpdateTimerMovesOnlyByWhatItIsFed) {
    LogicClock::Current().LogicTime = 20.0f;
    TimeRegulatorUpdate timer;
    timer.SetTimeRegualatorTime(2.0f);
    // The logic clock jumps 20 s, ten times the wait, without any effect on this timer.
    LogicClock::Current().LogicTime = 40.0f;
    EXPECT_FALSE(timer.IsTimeEnd());

    // Three feeds give 1.5 s and the fourth reaches the wait of 2 s exactly. Halves add up without
    // rounding error, so the edge can be tested.
    for (int i = 0; i < 3; ++i) timer.UpdateTime(0.5f);
    EXPECT_FALSE(timer.IsTimeEnd());
    timer.UpdateTime(0.5f);
    EXPECT_TRUE(timer.IsTimeEnd());

    // Restarting counts the same wait again from the current logic time.
    timer.ResetTimeRegualator();
    EXPECT_FALSE(timer.IsTimeEnd());
    timer.UpdateTime(1.5f);
    EXPECT_FALSE(timer.IsTimeEnd());
    timer.UpdateTime(0.5f);
    EXPECT_TRUE(timer.IsTimeEnd());
}

TEST_F(TimerTest, RealTimeTimerRunsOnWhileTheTimeScaleIsZero) {
    // The engine time is global too and the fixture does not reset it, so this test does so at
    // both ends.
    engine::Time::Reset();
    engine::Time::SetScale(0.0f);
    FlexibleRealTimeController curtain;
    FlexibleTimeController logic;
    EXPECT_FALSE(curtain.IsTimeEnd());
    curtain.ResetPeriodTime(0.5f);
    logic.ResetPeriodTime(0.5f);

    // At time scale 0 no logic step runs, so only real time moves.
    for (int frame = 0; frame < 4; ++frame) engine::Time::BeginFrame(0.1f);
    // Four frames give 0.4 s of real time; the fifth reaches the 0.5 s wait.
    EXPECT_FALSE(curtain.IsTimeEnd());
    engine::Time::BeginFrame(0.1f);
    EXPECT_TRUE(curtain.IsTimeEnd());
    EXPECT_FALSE(logic.IsTimeEnd());

    curtain.ReEnableRegulator();
    EXPECT_FALSE(curtain.IsTimeEnd());
    curtain.DisableRegulator();
    // A full second passes, twice the wait, and the disabled timer still reports no end.
    for (int frame = 0; frame < 10; ++frame) engine::Time::BeginFrame(0.1f);
    EXPECT_FALSE(curtain.IsTimeEnd());
    engine::Time::Reset();
}

}  // namespace
