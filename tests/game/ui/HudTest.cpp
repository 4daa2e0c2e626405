// The HUD's clock and stoppage badge by the clock's stage, and a HUD shown again over a match in
// stoppage time.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/match/pitch/GameTimeController.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/screens/UI_PlayingUI.h"
#include "tests/game/ui/MatchShellFixture.h"

namespace {

using Stage = CurrentGameTimeStage;
// The run time that stands for 90 minutes, so one minute on the clock is 240 / 90, about 2.67.
constexpr float T = 240.0f;

// Sets the clock's fields directly instead of running it, so a case can start at any stage and
// time.
GameTimeController Clock(Stage stage, float t, float halfAdd = 0.0f, float secondAdd = 0.0f) {
    GameTimeController clock(T);
    clock.currentGameTimeStage = stage;
    clock.currentRunSumTime = t;
    clock.HalfAddTime = halfAdd;
    clock.SecondHalfAddTime = secondAdd;
    return clock;
}

TEST(HudClockTest, TheClockShowsMinutesAndHundredthsOnTwoLabels) {
    struct Case {
        const char* name;
        GameTimeController clock;
        const char* minutes;
        const char* lastDigit;
    };
    // Two minutes of stoppage as run time: 240 * 2 / 90, about 5.33.
    const float twoMinutes = T * 2.0f / 90.0f;
    // The digits after the colon are hundredths of a minute, not seconds: 60 of 240 is 22.50
    // minutes, split into "22:5" and "0". The third case runs to about 125.33, and taking off the
    // first half's stoppage of 5.33 leaves 120, which is 45 minutes. The last two cases share a
    // run time of 240 but show 90 and 105, because the stage decides.
    for (const Case& c : {Case{"a quarter of the match", Clock(Stage::half_time, T / 4), "22:5", "0"},
                          Case{"minute 7.25", Clock(Stage::half_time, 7.25f / 90.0f * T), "07:2", "5"},
                          Case{"second half after stoppage", Clock(Stage::second_half, T / 2 + twoMinutes, twoMinutes),
                               "45:0", "0"},
                          Case{"second half's stoppage", Clock(Stage::second_half_add_time, T, 0, twoMinutes), "90:0", "0"},
                          Case{"extra time's break", Clock(Stage::add_time_half_rest, T), "105:0", "0"}}) {
        SCOPED_TRACE(c.name);
        const auto texts = UI_PlayingUI::ClockTexts(c.clock);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->first, c.minutes);
        EXPECT_EQ(texts->second, c.lastDigit);
    }
    // Taking the stoppage of 1 from a run time of 0 gives -1 / 240 * 90 = -0.375 minutes, which is
    // below the limit.
    EXPECT_FALSE(UI_PlayingUI::ClockTexts(Clock(Stage::second_half, 0.0f, 1.0f)))
        << "a minute below -0.1 leaves the clock as it was";
}

TEST(HudClockTest, TheBadgeShowsTheStoppageMinutesOfItsHalf) {
    for (int k = 1; k <= 5; ++k) {
        const float stoppage = T * static_cast<float>(k) / 90.0f;
        EXPECT_EQ(UI_PlayingUI::StoppageMinutes(Clock(Stage::half_time_add_time, T / 2, stoppage)), k);
        EXPECT_EQ(UI_PlayingUI::StoppageMinutes(Clock(Stage::second_half_add_time, T, 0, stoppage)), k);
        // Both stoppages are set here, but the stage is not a stoppage stage, so the badge's
        // number is 0.
        EXPECT_EQ(UI_PlayingUI::StoppageMinutes(Clock(Stage::second_half, T, stoppage, stoppage)), 0);
    }
}

class HudTest : public MatchShellTest {};

TEST_F(HudTest, AHudShownAgainHasNoBadgeUntilTheMatchSaysSo) {
    UI_PlayingUI_Creator& creator = *UI_PlayingUI_Creator::GetInstance();
    creator.Show();
    // Turns the badge on so that the second showing has something to reset.
    creator.SetShowAddTime(true);
    UI_PlayingUI* hud = UI_PlayingUI::GetInstance();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->object_addTimeText->ActiveSelf());
    Score().BlueTeamScores = 2;
    Score().RedTeamSocers = 1;
    hud->UpdateScore();
    EXPECT_EQ(hud->text_TeamScore->Text(), "2 vs 1");
    creator.Hide();
    creator.Show();
    // Fetched again because the pointer from before Hide need not be the HUD that shows now.
    hud = UI_PlayingUI::GetInstance();
    EXPECT_FALSE(hud->object_addTimeText->ActiveSelf());
    EXPECT_FALSE(hud->object_addTimeBackground->ActiveSelf());
    EXPECT_TRUE(hud->object_Pasuse->ActiveSelf());
}

}  // namespace
