// The pause and rest screen over a built match: the three rests and the periods they lead to,
// the back key on a rest, and an ordinary pause that the match goes on from unchanged.
#include <gtest/gtest.h>

#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/match/pitch/MatchState.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/screens/UI_GamePause.h"
#include "game/ui/screens/UI_PlayingUI.h"
#include "tests/game/ui/MatchShellFixture.h"

namespace {

using Stage = CurrentGameTimeStage;

class PauseScreenTest : public MatchShellTest {
protected:
    SoccerPitchData& Match() { return pitch->m_dSoccerPitchData; }
    // The pitch state GamePause at the rest of the clock stage, as the break begins.
    void RestAt(Stage stage) {
        Match().gameTimeControl.SetCurrentState(stage);
        pitch->ChangePitchState(pitch_state::GamePause);
        RunFrames(1);
    }
    void PauseByTheHud() {
        UI_PlayingUI::PauseTheMatch();
        RunFrames(1);
    }
    static std::string Caption() {
        engine::Object* caption = Element("UI_GamePause/objectHalfTime/textTimeHints");
        return caption != nullptr ? caption->Get<engine::TextLabel>()->Text() : "<none>";
    }

    static constexpr const char* kRestResume = "UI_GamePause/objectHalfTime/bt_Resume_Rest";
};

TEST_F(PauseScreenTest, EachRestStartsItsNextPeriodWithTheRightKickOffSide) {
    struct Case {
        Stage rest;
        const char* caption;
        Stage next;
        bool userKickedOffTheMatch;
        team_color kickOff;
    };
    for (const Case& c : {Case{Stage::half_time_rest, "Half Time Rest", Stage::second_half, true, team_color::red},
                          Case{Stage::half_time_rest, "Half Time Rest", Stage::second_half, false, team_color::blue},
                          Case{Stage::add_time_begin_rest, "Add Time Rest", Stage::add_time_half_Time, true, team_color::blue},
                          Case{Stage::add_time_half_rest, "Add Half Time Rest", Stage::add_time_Second_Time, true,
                               team_color::red}}) {
        SCOPED_TRACE(c.caption);
        GameData::SaveIsMyTeamServe(c.userKickedOffTheMatch);
        RestAt(c.rest);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_FALSE(Element("UI_GamePause/objectNormal")->ActiveSelf()) << "the rest layout alone";
        EXPECT_TRUE(Tappable("UI_GamePause/objectHalfTime/bt_Squad_Rest"));
        ASSERT_TRUE(Tap(kRestResume));
        EXPECT_EQ(Match().gameTimeControl.currentGameTimeStage, c.next);
        EXPECT_EQ(Match().m_pCurrentControlTeam, c.kickOff);
        EXPECT_NE(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePause);
        EXPECT_EQ(engine::Time::Scale(), 1.0f);
        EXPECT_EQ(Element("UI_GamePause"), nullptr);
        EXPECT_TRUE(UI_PlayingUI_Creator::GetInstance()->IsShowing());
    }
}

TEST_F(PauseScreenTest, TheBackKeyOnARestResumesLikeResume) {
    RestAt(Stage::half_time_rest);
    PressBack();
    EXPECT_EQ(Match().gameTimeControl.currentGameTimeStage, Stage::second_half);
    EXPECT_NE(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePause);
}

// Paused in the 30th minute of a 240 s match (80 s of logic time): nothing moves while the
// screen shows, and Resume brings the pad and the HUD back with the match going on.
TEST_F(PauseScreenTest, APausedMatchGoesOnFromWhereItStood) {
    while (MatchState::Current().clock.LogicTime < 80.0f && pitch->StepsRun() < 20000) RunFrames(1);
    ASSERT_GE(MatchState::Current().clock.LogicTime, 80.0f);
    PauseByTheHud();
    EXPECT_TRUE(Element("UI_GamePause/objectNormal")->ActiveSelf());
    EXPECT_FALSE(Element("UI_GamePause/objectHalfTime")->ActiveSelf());
    const engine::Vector3 ball = pitch->Ball()->GetPosition();
    const float clock = Match().gameTimeControl.currentRunSumTime;
    const int steps = pitch->StepsRun();
    const int goals = Score().BlueTeamScores + Score().RedTeamSocers;
    RunFrames(30);
    EXPECT_EQ(pitch->StepsRun(), steps);
    ASSERT_TRUE(Tap("UI_GamePause/objectNormal/bt_resume"));
    EXPECT_EQ(Element("UI_GamePause"), nullptr);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_TRUE(UI_DoubleTouch_Creator::GetInstance()->IsShowing());
    EXPECT_TRUE(UI_PlayingUI_Creator::GetInstance()->IsShowing());
    EXPECT_EQ(Score().BlueTeamScores + Score().RedTeamSocers, goals);
    EXPECT_LE(pitch->StepsRun() - steps, 2) << "the match goes on from the step it stopped at";
    EXPECT_LT((pitch->Ball()->GetPosition() - ball).Magnitude(), 1.0f);
    EXPECT_GE(Match().gameTimeControl.currentRunSumTime, clock);
    RunFrames(10);
    EXPECT_GT(pitch->StepsRun(), steps + 2);
}

}  // namespace
