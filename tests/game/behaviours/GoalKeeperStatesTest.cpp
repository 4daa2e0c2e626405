// The keeper's machine: the map of his telegrams, his return to the side's phase, and the restarts
// at which he only takes his place.
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/match/framework/MyRange.h"
#include "game/match/framework/Telegram.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;
namespace K = GoalKeeperStates;

class GoalKeeperStatesTest : public KeeperTest {
protected:
    State<MyPlayerBase>* SubState() const {
        return const_cast<GoalKeeperStatesTest*>(this)->Record().m_pSubMathchine->GetCurrentState();
    }
};

// Blue's keeper defends the left half; the telegram is answered from KickOut.
TEST_F(GoalKeeperStatesTest, TheKeeperFollowsHisMap) {
    struct Row {
        MessageType msg;
        State<GoalKeeper>* state;
        bool answer;
    };
    const Row rows[] = {
        {M::Msg_GameOver, K::GameOver::GetInstance(), false},
        {M::Msg_ReturnToKickOffPosition, K::ReturnToKickOffPlace::GetInstance(), true},
        {M::Msg_Defending, K::DefendLeft::GetInstance(), true},
        {M::Msg_Attacking, K::AttackRight::GetInstance(), true},
        {M::Msg_ReceiveBall, K::RunToReceiceBall::GetInstance(), true},
        {M::Msg_Wait, K::Wait::GetInstance(), true},
        {M::Msg_Dribble, K::Dribble::GetInstance(), true},
        {M::Msg_DribbleToTurn, K::DribbleToTurn::GetInstance(), true},
        {M::Msg_RunToPursitBall, K::StealBall::GetInstance(), true},
        {M::Msg_BeControlled, K::BeControlled::GetInstance(), true},
        {M::Msg_SlidingBallDropDown, K::SlidingBallDropDown::GetInstance(), false},
        {M::Msg_WinScores, K::WinScores::GetInstance(), true},
        {M::Msg_LoseScores, K::LoseScores::GetInstance(), true},
        {M::Msg_KickOut, K::KickOut::GetInstance(), true},
        {M::Msg_OppoentsKickOut, K::OppoentKickOut::GetInstance(), true},
        {M::Msg_GameMiddleReserve, K::GameMiddleReserve::GetInstance(), true},
        {M::Msg_GameEdgeReserve, K::GameEdgeReserve::GetInstance(), true},
        {M::Msg_GameCornerReserve, K::GameCornerReserve::GetInstance(), true},
        {M::Msg_GameGoalReserve, K::GameGoalReserve::GetInstance(), true},
        {M::Msg_GameIndirectFreeKick, K::GameIndirectFreeKick::GetInstance(), false},
        {M::Msg_GameDirectFreeKick, K::GameDirectFreeKick::GetInstance(), false},
        {M::Msg_GamePenalties, K::GamePenalties::GetInstance(), false},
        {M::Msg_GamePenaltyShootout, K::GamePenalties::GetInstance(), false},
        {M::Msg_HasOffside, K::HasOffside::GetInstance(), false},
        // A pass telegram meant for him is not ignored.
        {M::Msg_ReadyToPass, K::ReadyToPass::GetInstance(), true},
        {M::Msg_ReadyToShoot, K::ReadyToPass::GetInstance(), true},
        // Red attacks: blue's phase is defending.
        {M::Msg_ReturnCommonState, K::DefendLeft::GetInstance(), true},
        {M::Msg_SupportAttack, nullptr, false},
        {M::Msg_SlidingFouled, nullptr, false},
        {M::Msg_BeStealed, nullptr, false},
        {M::Msg_GameGoalRunToReceiveBall, nullptr, false},
        {M::Msg_GameCorenerReceiveBall, nullptr, false},
        {M::Msg_GoalKeeperGetTheBall, nullptr, false},
        {M::Msg_GoalServeRunToReceiveBall, nullptr, false},
    };
    for (const Row& row : rows) {
        Keeper().GetFSM()->ChangeState(K::KickOut::GetInstance());
        const std::string at = "kind " + std::to_string(static_cast<int>(row.msg));
        EXPECT_EQ(Tell(row.msg), row.answer) << at;
        EXPECT_EQ(KeeperState(), row.state != nullptr ? row.state : K::KickOut::GetInstance()) << at;
    }
    // A shot sends him to choose a save; with the ball still far away he goes back to positioning.
    Keeper().GetFSM()->ChangeState(K::KickOut::GetInstance());
    EXPECT_TRUE(Tell(M::Msg_HasShoot));
    EXPECT_EQ(Keeper().GetFSM()->GetPreState(), K::TeamDefending::GetInstance());
    EXPECT_EQ(KeeperState(), K::DefendLeft::GetInstance());
}

// A steal under way is not started again; a shot asked of him becomes a long pass to one of the
// last four members.
TEST_F(GoalKeeperStatesTest, HeDoesNotRestartAStealAndPlaysAShotLong) {
    Tell(M::Msg_RunToPursitBall);
    Keeper().GetFSM()->SetPreviousState(K::KickOut::GetInstance());
    Tell(M::Msg_RunToPursitBall);
    EXPECT_EQ(Keeper().GetFSM()->GetPreState(), K::KickOut::GetInstance());
    EXPECT_EQ(KeeperState(), K::StealBall::GetInstance());

    const std::vector<MyPlayerBase*>& members = Blue().GetMembers();
    for (int i = 0; i < 20; ++i) {
        Record().m_dPlayerDribblePara.Receiver = nullptr;
        Tell(M::Msg_ReadyToShoot);
        const MyPlayerBase* receiver = Record().m_dPlayerDribblePara.Receiver;
        ASSERT_NE(receiver, nullptr);
        const auto index = std::find(members.begin(), members.end(), receiver) - members.begin();
        EXPECT_GE(index, static_cast<long>(members.size()) - 4);
    }
}

TEST_F(GoalKeeperStatesTest, AfterASaveHeGoesBackByTheSidesPhase) {
    struct Row {
        team_state phase;
        State<GoalKeeper>* state;
    };
    const Row rows[] = {
        {team_state::defending, K::DefendLeft::GetInstance()},
        {team_state::defendKickOff, K::DefendLeft::GetInstance()},
        {team_state::attacking, K::AttackRight::GetInstance()},
        {team_state::attackKickOff, K::AttackRight::GetInstance()},
        {team_state::gameStart, K::Wait::GetInstance()},
        {team_state::kickOut, K::Wait::GetInstance()},
        {team_state::gameOver, K::Wait::GetInstance()},
    };
    for (const Row& row : rows) {
        Blue().m_dSoccerTeamData.m_pCurrentTeamState = row.phase;
        Keeper().GetFSM()->ChangeState(K::DueToTeamStateDecideState::GetInstance());
        EXPECT_EQ(KeeperState(), row.state) << static_cast<int>(row.phase);
    }
}

// At a kick-off the keeper takes his place on his goal line, and that is all: his behaviour is not
// stepped and not exited. At a throw-in he keeps moving as he was; at an offside he stops; at a
// corner he stands in the middle of his goal line facing up the pitch.
TEST_F(GoalKeeperStatesTest, AtTheRestartsHeOnlyTakesHisPlace) {
    Tell(M::Msg_GameMiddleReserve);
    EXPECT_EQ(SubState(), CommonGameMiddleNotReserve::GetInstance());
    EXPECT_EQ(Keeper().Pos(), Vector3(0.0f, 0.0f, -51.55745f));
    EXPECT_EQ(Keeper().Body()->GetCurrentRunMode(), run_mode::Idle);
    Keeper().Body()->SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, -40.0f});
    Tell(M::Msg_GameEdgeReserve);
    Keeper().Update();
    EXPECT_EQ(SubState(), CommonGameMiddleNotReserve::GetInstance());
    EXPECT_EQ(Keeper().Body()->GetCurrentRunMode(), run_mode::Seek);
    Keeper().Body()->SetVelocity({3.0f, 0.0f, 0.0f});
    Tell(M::Msg_HasOffside);
    EXPECT_EQ(Keeper().Body()->GetVelocity(), Vector3::zero());

    Tell(M::Msg_GameCornerReserve);
    EXPECT_EQ(Keeper().Pos(), Vector3(0.0f, 0.0f, -51.9f));
    EXPECT_NEAR(Keeper().Body()->Angle(), 0.0f, 1e-3f);
    MyPlayerBase& red = *Red().GetMembers()[0];
    red.HandleMessage(Telegram(0.0f, 0, red.ID(), M::Msg_GameCornerReserve));
    EXPECT_EQ(red.Pos(), Vector3(0.0f, 0.0f, 51.9f));
    EXPECT_NEAR(red.Body()->Angle(), 180.0f, 1e-3f);
}

}  // namespace
