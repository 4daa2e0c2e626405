/*
 * Drives the match clock by hand, without a pitch or a frame loop, to check when a stage runs out,
 * how running seconds become shown minutes and how long added time lasts. Entering a stage can fix
 * the added time or set the clock back, so stoppages must be counted before SetCurrentState.
 * Between stage changes RunTo moves the time, which works only on an enabled clock.
 */
#include "game/match/pitch/GameTimeController.h"

#include <gtest/gtest.h>

namespace {

using Stage = CurrentGameTimeStage;

// Running seconds for ninety minutes of play, so one shown minute takes 240 / 90, about 2.667 s.
constexpr float T = 240.0f;

// Runs the clock up to `t` seconds of play.
void RunTo(GameTimeController& clock, float t) { clock.Update(t - clock.currentRunSumTime); }

struct AddedTimeCase {
    int stoppages;
    int minutes;
};

class AddedTimeTest : public ::testing::TestWithParam<AddedTimeCase> {};

// The minutes are half the stoppages rounded up, held between 1 and 5: 3 gives 2, 9 gives 5, and
// 11 would give 6 but stays at 5.
TEST_P(AddedTimeTest, OneMinuteOfNinetyForEveryTwoStoppagesFromOneUpToFive) {
    GameTimeController clock(T);
    clock.WasteTimeSumTimes = GetParam().stoppages;
    clock.SetCurrentState(Stage::half_time_add_time);
    EXPECT_FLOAT_EQ(clock.HalfAddTime, T * static_cast<float>(GetParam().minutes) / 90.0f);
}

INSTANTIATE_TEST_SUITE_P(Clock, AddedTimeTest,
                         ::testing::Values(AddedTimeCase{0, 1}, AddedTimeCase{2, 1}, AddedTimeCase{3, 2},
                                           AddedTimeCase{4, 2}, AddedTimeCase{9, 5}, AddedTimeCase{11, 5}));

// A new clock starts disabled, and the ten seconds passed to it then are dropped, not saved up.
TEST(GameTimeControllerTest, CountsOnlyWhileEnabled) {
    GameTimeController clock(T);
    clock.Update(10.0f);
    EXPECT_FLOAT_EQ(clock.currentRunSumTime, 0.0f);
    clock.SetGameTimeEnable(true);
    clock.Update(10.0f);
    EXPECT_FLOAT_EQ(clock.currentRunSumTime, 10.0f);
}

TEST(GameTimeControllerTest, ARegularMatchWithItsAddedTimeAndTheMinutesShown) {
    GameTimeController clock(T);
    clock.SetGameTimeEnable(true);
    RunTo(clock, 60.0f);
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 22.5f);
    RunTo(clock, 119.9f);
    EXPECT_FALSE(clock.IsTimeOver());
    RunTo(clock, 120.0f);
    EXPECT_TRUE(clock.IsTimeOver());

    clock.WasteTimeSumTimes = 3;
    clock.SetCurrentState(Stage::half_time_add_time);
    EXPECT_NEAR(clock.HalfAddTime, 5.333f, 1e-3f);
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 45.0f);
    // Stoppages after the added time was fixed do not lengthen it.
    clock.WasteTimeSumTimes = 11;
    RunTo(clock, 120.0f + clock.HalfAddTime);
    EXPECT_TRUE(clock.IsTimeOver());
    clock.SetCurrentState(Stage::half_time_add_time_waiting_whistle);
    EXPECT_TRUE(clock.IsTimeOver());
    // The clock runs on to 130 while the whistle is awaited; the rest sets it back to 120 + 5.333,
    // so the wait takes nothing from the second half.
    RunTo(clock, 130.0f);
    clock.SetCurrentState(Stage::half_time_rest);
    EXPECT_FALSE(clock.IsTimeOver());
    EXPECT_FLOAT_EQ(clock.currentRunSumTime, 120.0f + clock.HalfAddTime);
    EXPECT_EQ(clock.WasteTimeSumTimes, 0);

    clock.SetCurrentState(Stage::second_half);
    // The shown minute leaves out the first half's added time: 125.333 s still reads 45.
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 45.0f);
    RunTo(clock, T + clock.HalfAddTime);
    EXPECT_TRUE(clock.IsTimeOver());
    clock.SetCurrentState(Stage::second_half_add_time);
    // The rest cleared the eleven stoppages, so the second half gets the least added time, one
    // minute.
    EXPECT_FLOAT_EQ(clock.SecondHalfAddTime, T / 90.0f);
    clock.SetCurrentState(Stage::second_half_add_time_waiting_whistle);
    clock.SetCurrentState(Stage::second_half_over);
    EXPECT_EQ(clock.FinshedTime, 90);
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 90.0f);
    EXPECT_FALSE(clock.IsTimeOver());
}

TEST(GameTimeControllerTest, ExtraTimeRunsTwoSixthsOfTheMatchAndEndsAtOneHundredAndTwenty) {
    GameTimeController clock(T);
    // Setting the added times directly saves playing ninety minutes first. Extra time then starts
    // at 240 + 4 + 8 = 252, and the clock standing at 255 is set back to it.
    clock.HalfAddTime = 4.0f;
    clock.SecondHalfAddTime = 8.0f;
    clock.currentRunSumTime = 255.0f;
    clock.SetCurrentState(Stage::add_time_begin_rest);
    EXPECT_FLOAT_EQ(clock.currentRunSumTime, T + 12.0f);
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 90.0f);
    clock.SetCurrentState(Stage::add_time_half_Time);
    clock.SetGameTimeEnable(true);
    RunTo(clock, T + 12.0f + 20.0f);
    // Each half of extra time takes T / 6 = 40 s for 15 minutes, so 20 s into it the clock shows
    // 90 + 7.5.
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 97.5f);
    EXPECT_FALSE(clock.IsTimeOver());
    RunTo(clock, T + 12.0f + 40.0f);
    EXPECT_TRUE(clock.IsTimeOver());
    clock.SetCurrentState(Stage::add_time_half_Time_waiting_whistle);
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 105.0f);
    clock.SetCurrentState(Stage::add_time_half_rest);
    EXPECT_FLOAT_EQ(clock.currentRunSumTime, T + 12.0f + 40.0f);
    clock.SetCurrentState(Stage::add_time_Second_Time);
    RunTo(clock, T + 12.0f + 80.0f);
    EXPECT_TRUE(clock.IsTimeOver());
    clock.SetCurrentState(Stage::add_time_Second_Time_waiting_whistle);
    EXPECT_FLOAT_EQ(clock.DisplayedMinute(), 120.0f);
    clock.SetCurrentState(Stage::second_half_over);
    EXPECT_EQ(clock.FinshedTime, 120);
}

TEST(GameTimeControllerTest, ACopyKeepsTheStoppagesAndTheFinishedMinute) {
    GameTimeController clock(T);
    clock.WasteTimeSumTimes = 7;
    clock.FinshedTime = 90;
    const GameTimeController copy = clock;
    EXPECT_EQ(copy.WasteTimeSumTimes, 7);
    EXPECT_EQ(copy.FinshedTime, 90);
}

}  // namespace
