/*
 * Plays an offside through from the pass to the free kick, once with each side as the offender.
 * The test has the pitch save the moment with the receiver offside, then moves him away before
 * sending the offside message, so that a return to the saved place can be told from his never
 * having moved. From there frames run to two stops, the assistant's signal and the indirect free
 * kick, and the times of both are measured from the moment of the flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/presentation/OffsideLineControl.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector3;

class OffsideTest : public PhaseTest {};

// The pass to a receiver standing offside is set back 0.25 s after the flag, the assistant of
// the line's half stands on it and signals, and 2 s later the other side takes an indirect free
// kick from the offside position with its third- or second-last footballer (also when the sides
// have different numbers).
TEST_F(OffsideTest, AnOffsidePassIsSetBackAndGivesTheOtherSideAFreeKickFromTheOffsidePosition) {
    struct Case {
        team_color offside;
        float line;
        int redSentOff;
    };
    // Each case loads its match anew, which the offside count at the end relies on: it expects one
    // offside in all, not one per case so far. In the second case blue takes the kick while red is
    // two short, so a taker picked by the wrong side's count would show.
    for (const Case c : {Case{team_color::blue, 30.0f, 0}, Case{team_color::red, 0.0f, 2}}) {
        Reload();
        for (int i = 0; i < c.redSentOff; ++i) Red().FoulDeletePlayer(Red().GetMembers()[2]);
        SoccerTeam& offending = c.offside == team_color::blue ? Blue() : Red();
        SoccerTeam& awarded = *offending.GetOpponents();
        pitch->ChangePitchState(pitch_state::GamePlaying);
        HoldBallAt(*pitch, {3.0f, 0.1f, 12.0f});
        Player* receiver = offending.GetMembers()[6]->Body();
        // Three units past the line in the direction of attack: 33 against 30 for blue, -3 against
        // 0 for red.
        const Vector3 offsideAt{4.0f, 0.0f, c.offside == team_color::blue ? 33.0f : -3.0f};
        receiver->SetPosition(offsideAt);
        // The passing side's offside test names the line and the side awarded the free kick.
        MatchState::Current().team.ZOffsidePos = c.line;
        MatchState::Current().pitch.soccerServeTeam = awarded.Color();
        pitch->HasOffsideSaveState(offending.GetMembers()[6]);
        receiver->SetPosition({9.0f, 0.0f, 45.0f});
        MessageDispatcher::GetInstance()->DispatchMsg(receiver->m_player->ID(), Match().pitchEntity->ID(),
                                                      MessageType::Msg_HasOffside);
        ASSERT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameOffside);
        const float flagged = MatchState::Current().clock.LogicTime;

        // A line at exactly zero, as in red's case, belongs to the first of the two assistants.
        Player* assistant = c.line <= 0.0f ? Match().m_pLeftTopJudger : Match().m_pRightDownJuder;
        const auto* official = static_cast<Referee*>(assistant->m_player);
        ASSERT_TRUE(RunUntil([official] { return official->GetFSM()->IsInState(RefereeStates::Offside::GetInstance()); }));
        EXPECT_FLOAT_EQ(MatchState::Current().clock.LogicTime - flagged, 0.25f);
        EXPECT_EQ(receiver->Pos(), offsideAt);
        EXPECT_EQ(assistant->Pos().z, c.line);
        EXPECT_EQ(std::fabs(assistant->Pos().x), 35.0f);
        const engine::Object& line = *OffsideLineControl::GetInstance()->OffsideLine;
        EXPECT_TRUE(line.ActiveSelf());
        EXPECT_EQ(line.GetTransform().Position().z, c.line);

        ASSERT_TRUE(RunUntil(pitch_state::GameIndirectFreeKick));
        // 0.25 s to the set-back and 2 s of signalling make 2.25 s, and the free kick is entered
        // one step later.
        EXPECT_FLOAT_EQ(EnteredAt(pitch_state::GameIndirectFreeKick) - flagged, 2.25f + kStep);
        EXPECT_FALSE(line.ActiveSelf());
        EXPECT_TRUE(awarded.GetIsServeTeam());
        EXPECT_FALSE(offending.GetIsServeTeam());
        EXPECT_EQ(Match().m_pServeTeam, &awarded);
        const GameFoulPara& foul = Match().m_dFoulParameter;
        EXPECT_EQ(foul.foulTeamColor, offending.Color());
        const int n = awarded.MemberCount();
        // Either footballer is a right answer: in a side of eleven they are indexes 8 and 9.
        EXPECT_TRUE(foul.beFouledPlayer == awarded.GetMembers()[n - 3] || foul.beFouledPlayer == awarded.GetMembers()[n - 2]);
        EXPECT_EQ(awarded.m_dSoccerTeamData.teamServer, foul.beFouledPlayer);
        EXPECT_EQ(pitch->Ball()->GetPosition(), Vector3(offsideAt.x, 0.1f, offsideAt.z));
        const GoalScoresController& score = *Match().m_pScoreController;
        EXPECT_EQ(c.offside == team_color::blue ? score.BlueOffsides : score.RedOffsides, 1);
        EXPECT_EQ(score.BlueOffsides + score.RedOffsides, 1);
        EXPECT_TRUE(pitch->Ball()->Body()->UsesGravity());
    }
}

}  // namespace
