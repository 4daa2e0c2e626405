#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "game/ui/screens/UI_GamePause.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using Stage = CurrentGameTimeStage;
using M = UI_Manage_Message;

class BreaksTest : public PhaseTest {
protected:
    GameTimeController& Clock() { return Match().gameTimeControl; }
    // The walk-on and the kick-off are over; the ball rests in the half of the side that kicked off.
    void KickOff() { ASSERT_TRUE(RunUntil(pitch_state::GamePlaying)); }
    bool InputIn(State<InputEntity>* state) { return Match().inputEntity->GetFSM()->IsInState(state); }
    std::vector<std::string> KickOffSides() const {
        std::vector<std::string> sides;
        for (const KeptEvent& kept : events) {
            if (kept.event.kind == "restart" && kept.Text("restart") == "kick-off") sides.push_back(kept.Text("side"));
        }
        return sides;
    }
};

// At half time the match freezes behind the rest screen; its resume starts the second half with a
// kick-off by the side that did not kick off the match.
TEST_F(BreaksTest, HalfTimePausesTheMatchAndTheRestScreensResumeKicksOffTheSecondHalf) {
    KickOff();
    Clock().currentRunSumTime = Clock().normalRunTime / 2.0f - 0.1f;
    ASSERT_TRUE(RunUntil(pitch_state::GamePause));
    EXPECT_EQ(Clock().currentGameTimeStage, Stage::half_time_rest);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f);
    EXPECT_FALSE(Clock().enable);
    EXPECT_TRUE(InputIn(InputEntityStates::EmptyState::GetInstance()));
    EXPECT_FALSE(UI_DoubleTouch_Creator::GetInstance()->IsShowing());
    EXPECT_FALSE(UI_PlayingUI_Creator::GetInstance()->IsShowing());
    EXPECT_TRUE(UI_GamePause_Creator::GetInstance()->IsShowing());

    screens->requests.clear();
    UI_GamePause::Resume();
    EXPECT_EQ(Clock().currentGameTimeStage, Stage::second_half);
    EXPECT_TRUE(Clock().enable);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameMiddleReserve);
    EXPECT_TRUE(Red().GetIsServeTeam()) << "blue kicked off the match";
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_TRUE(InputIn(InputEntityStates::DoubleTouchState::GetInstance()));
    EXPECT_FALSE(UI_GamePause_Creator::GetInstance()->IsShowing());
    EXPECT_TRUE(UI_DoubleTouch_Creator::GetInstance()->IsShowing());
    EXPECT_TRUE(UI_PlayingUI_Creator::GetInstance()->IsShowing());
    EXPECT_EQ(KickOffSides(), (std::vector<std::string>{"blue", "red"}));
}

// A level match ends at full time, but for a World Cup knockout match, which goes to the
// shoot-out; either way both sides hear first that the game is over.
TEST_F(BreaksTest, ALevelMatchEndsAtFullTimeUnlessItIsAWorldCupKnockoutMatch) {
    struct Case {
        GameMode mode;
        WorldCupProgress stage;
        int blueGoals;
        pitch_state next;
    };
    for (const Case c : {Case{GM_Club, Progress_16, 0, pitch_state::GameOver},
                         Case{GM_QuickPlay, Progress_16, 0, pitch_state::GameOver},
                         Case{GM_Country, Progress_32, 0, pitch_state::GameOver},
                         Case{GM_Country, Progress_2, 1, pitch_state::GameOver},
                         Case{GM_Country, Progress_2, 0, pitch_state::GamePenaltyShootout}}) {
        Reload();
        screens->requests.clear();
        GameData::SaveCurrentSelectWhichGameMode(c.mode);
        GameData::SaveWorldCupCountryCurrentProgress(c.stage);
        Match().m_pScoreController->BlueTeamScores = c.blueGoals;
        pitch->ChangePitchState(pitch_state::GameOver);
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, c.next) << c.mode << " " << c.stage;
        const bool over = c.next == pitch_state::GameOver;
        EXPECT_EQ(engine::Time::Scale() == 0.0f, over);
        EXPECT_EQ(AskedToShow(M::UMM_Show_GameOver), over);
        for (SoccerTeam* side : {&Blue(), &Red()}) {
            EXPECT_TRUE(side->TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::GameOver::GetInstance()));
        }
    }
}

// A World Cup knockout match level at full time rests, plays both halves of extra time (kicked
// off by the side that kicked off the match, then by the other), rests between them, and, still
// level, goes to the shoot-out, whose goals decide the match.
TEST_F(BreaksTest, ALevelKnockoutMatchGoesThroughExtraTimeToTheShootOut) {
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    GameData::SaveWorldCupCountryCurrentProgress(Progress_8);
    KickOff();
    // The built squads have no shooting precision, with which the computer's penalty takers would
    // never aim on target.
    for (SoccerTeam* side : {&Blue(), &Red()}) {
        for (MyPlayerBase* member : side->GetMembers()) member->m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPrecise = 0.6f;
    }
    Clock().SetCurrentState(Stage::second_half);
    Clock().currentRunSumTime = Clock().normalRunTime - 0.1f;
    const std::vector<KeptEvent> kickOff = events;
    events.clear();
    int rests = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // No goal in play: a ball played toward either goal comes back to the centre spot.
            if (MatchState::Current().pitch.pitchCurrentState == pitch_state::GamePlaying &&
                std::fabs(SoccerBall::Pos().z) > 20.0f) {
                pitch->Ball()->StopBall();
                pitch->Ball()->SetPosition({0.0f, 0.1f, 0.0f});
            }
            if (MatchState::Current().pitch.pitchCurrentState == pitch_state::GamePause) {
                ++rests;
                UI_GamePause::Resume();
            }
            return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameOver;
        },
        20000));
    EXPECT_EQ(rests, 2);
    std::vector<std::string> stages;
    for (const KeptEvent& kept : events) {
        if (kept.event.kind == "clock") stages.push_back(kept.Text("to"));
    }
    const std::vector<std::string> expected{"second_half_add_time",
                                            "second_half_add_time_waiting_whistle",
                                            "add_time_begin_rest",
                                            "add_time_half_Time",
                                            "add_time_half_Time_waiting_whistle",
                                            "add_time_half_rest",
                                            "add_time_Second_Time",
                                            "add_time_Second_Time_waiting_whistle",
                                            "second_half_over"};
    EXPECT_EQ(stages, expected);
    events.insert(events.begin(), kickOff.begin(), kickOff.end());
    EXPECT_EQ(KickOffSides(), (std::vector<std::string>{"blue", "blue", "red"}));
    EXPECT_GT(EnteredAt(pitch_state::GamePenaltyShootout), 0.0f);
    const int kicks = Match().m_dFoulParameter.CurrentPenaltyShootoutNumber;
    EXPECT_GE(kicks, 10);
    EXPECT_EQ(kicks % 2, 0);
    EXPECT_FALSE(Match().m_pScoreController->GetScoreEquals());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f);
}

}  // namespace
