/*
 * Plays a match from the walk-on to the kick-off and checks its timing, the officials, the line-up
 * cards and which footballer the user takes. The tests step the match with RunUntil until the
 * pitch state is GameMiddleReserve, then read the shared MatchState, the state machines of teams,
 * referees and user, and the recorded screen requests and events. Where a test varies the settings
 * of the opening, it writes them before Reload and runs the match after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStates.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "game/ui/framework/UI_ScreenCreators.h"
#include "game/ui/screens/UI_GameStart.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

class WalkOnTest : public PhaseTest {};

// Without touches the walk-on lasts 0 + 6 + 3 + 0.5 + 3 + 0.5 + 3 s from its first step; a touch
// held from the start ends every step it may end at the next step, but not the two 0.5 s gaps.
TEST_F(WalkOnTest, TheKickOffIsOpenedSixteenSecondsAfterTheWalkOnBeganOrSoonerWithTouches) {
    for (const auto& [touched, kickOffAt] : {std::pair{false, 16.0f + kStep}, std::pair{true, 37.0f * kStep}}) {
        Reload();
        // The predicate is also the input source: it renews the touch whenever it is evaluated,
        // before it looks at the state. The init-capture is there because C++17 does not let a
        // lambda capture a structured binding by name.
        ASSERT_TRUE(RunUntil([touched = touched] {
            if (touched) InputEntity::SetTouched(true);
            return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameMiddleReserve;
        }));
        // Both states carry the same entry time, so GameServe hands over to GameMiddleReserve
        // within one step. The times alone can't tell which came first; the check of
        // pitchPreviousState below does.
        EXPECT_FLOAT_EQ(EnteredAt(pitch_state::GameServe), kickOffAt) << touched;
        EXPECT_FLOAT_EQ(EnteredAt(pitch_state::GameMiddleReserve), kickOffAt) << touched;
        EXPECT_EQ(MatchState::Current().pitch.pitchPreviousState, pitch_state::GameServe);
    }
}

TEST_F(WalkOnTest, TheOfficialsWalkOnAndTheLineUpCardsShowTheUsersSideFirst) {
    screens->Owner().Add<UI_GameStart_Creator>();
    ASSERT_TRUE(RunUntil(pitch_state::GameMiddleReserve));
    // The static_cast is not checked at run time, so it relies on m_player of the three officials
    // really being a Referee.
    const auto* mainReferee = static_cast<Referee*>(Match().m_pMainJuder->m_player);
    EXPECT_TRUE(mainReferee->GetFSM()->IsInState(RefereeStates::WalkToPitch::GetInstance()));
    // The assistants were told that the kick-off is served.
    const auto* top = static_cast<Referee*>(Match().m_pLeftTopJudger->m_player);
    const auto* down = static_cast<Referee*>(Match().m_pRightDownJuder->m_player);
    EXPECT_TRUE(top->GetFSM()->IsInState(RefereeStates::TopLeftRefereeMoves::GetInstance()));
    EXPECT_TRUE(down->GetFSM()->IsInState(RefereeStates::DownRefereeMoves::GetInstance()));
    // Each request is a pair of what to hide and what to show. Only the show half is collected, so
    // the count of 2 below means the card was asked for twice, once for each side.
    std::vector<UI_Manage_Message> shown;
    for (const auto& [hide, show] : screens->requests) shown.push_back(show);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), UI_Manage_Message::UMM_Show_GameStart), 2);
    EXPECT_TRUE(AskedToShow(UI_Manage_Message::UMM_Show_UIPlaying));
    // The show messages told the card which side to present; the last one, the opponent.
    EXPECT_EQ(UI_GameStart::showWhichTeam, ShowWhichTeam::ShowOppsTeam);
}

// The serving side's taker is named by its team; the user takes him (blue) or waits with the blue
// footballer nearest the ball (red). While the computer drives both sides the user takes nobody.
TEST_F(WalkOnTest, AtTheKickOffTheUserTakesTheBlueTakerOrWaitsNearTheBall) {
    for (const auto& [blueServes, computerOnly] :
         {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}, std::pair{false, true}}) {
        // The four cases cross who serves with who drives the blue side. Both settings have to be
        // in place before Reload, because the checks right after it already expect the teams to be
        // driven accordingly.
        GameData::SaveIsMyTeamServe(blueServes);
        SoccerPitch::ComputerDrivesBothSides = computerOnly;
        Reload();
        EXPECT_EQ(Blue().IsComputerDriven(), computerOnly);
        EXPECT_TRUE(Red().IsComputerDriven());
        ASSERT_TRUE(RunUntil(pitch_state::GameMiddleReserve));
        SoccerTeam& serving = blueServes ? Blue() : Red();
        EXPECT_TRUE(serving.GetIsServeTeam());
        EXPECT_FALSE(serving.GetOpponents()->GetIsServeTeam());
        // The taker is the member at index 9 of the serving side. The other side must hold null
        // here, so a taker can't be left on both teams.
        EXPECT_EQ(serving.m_dSoccerTeamData.teamServer, serving.GetMembers()[9]);
        EXPECT_EQ(serving.GetOpponents()->m_dSoccerTeamData.teamServer, nullptr);
        EXPECT_TRUE(serving.TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::GameMiddleReserve::GetInstance()));
        MyControlPlayer& user = *Match().m_pControlledPlayer;
        if (computerOnly) {
            EXPECT_EQ(user.ControlledPlayer(), nullptr);
            // With nobody taken the user has no state machine either, so code that asks for its
            // state must first know that a footballer is controlled.
            EXPECT_EQ(user.GetFSM(), nullptr);
        } else if (blueServes) {
            EXPECT_EQ(user.ControlledPlayer(), Blue().GetMembers()[9]->Body());
            EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::GameMiddleServe::GetInstance()));
            EXPECT_EQ(user.ControlledPlayer()->GetCurrentRunMode(), run_mode::Idle);
        } else {
            // The nearest footballer is worked out afresh before it is read, so the comparison
            // uses the ball's present place and not an earlier result.
            Blue().CalculateClosestPlayerToBall();
            EXPECT_EQ(user.ControlledPlayer(), Blue().GetPlayerCloestToBall()->Body());
            EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::GameMiddleWaitingKickOff::GetInstance()));
        }
        // From here on the checks hold for all four cases: the side in control, the last touch and
        // the logged restart follow the serving side, whoever drives it.
        EXPECT_EQ(Match().m_pCurrentControlTeam, serving.Color());
        EXPECT_EQ(MatchState::Current().pitch.lastTouchTheSoccerTeam, serving.Color());
        const KeptEvent* restart = LastEvent("restart");
        ASSERT_NE(restart, nullptr);
        EXPECT_EQ(restart->Text("restart"), "kick-off");
        EXPECT_EQ(restart->Text("side"), MatchEventLog::SideName(serving.Color()));
    }
}

}  // namespace
