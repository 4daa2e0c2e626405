// The keeper's least machine: the phases he follows, his kick-off place, and what he leaves alone.
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"

#include <gtest/gtest.h>

#include <string>

#include "game/match/framework/Telegram.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;
namespace K = GoalKeeperStates;

class GoalKeeperStatesTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        keeper = dynamic_cast<GoalKeeper*>(pitch->GetBlueTeam()->GetMembers()[0]);
        ASSERT_NE(keeper, nullptr);
    }
    bool Tell(MessageType msg) const { return keeper->HandleMessage(Telegram(0.0f, 0, keeper->ID(), msg)); }
    State<MyPlayerBase>* SubState() const { return keeper->m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(); }

    SoccerPitch* pitch = nullptr;
    GoalKeeper* keeper = nullptr;
};

TEST_F(GoalKeeperStatesTest, TheKeeperFollowsThePhasesOfHisMap) {
    struct Row {
        MessageType msg;
        State<GoalKeeper>* state;
        bool answer;
    };
    // The keeper of blue defends the left half.
    const Row rows[] = {
        {M::Msg_GameOver, K::GameOver::GetInstance(), false},
        {M::Msg_ReturnToKickOffPosition, K::ReturnToKickOffPlace::GetInstance(), true},
        {M::Msg_Defending, K::DefendLeft::GetInstance(), true},
        {M::Msg_Attacking, K::AttackRight::GetInstance(), true},
        {M::Msg_Wait, K::Wait::GetInstance(), true},
        {M::Msg_WinScores, K::WinScores::GetInstance(), true},
        {M::Msg_LoseScores, K::LoseScores::GetInstance(), true},
        {M::Msg_KickOut, K::KickOut::GetInstance(), true},
        {M::Msg_OppoentsKickOut, K::OppoentKickOut::GetInstance(), true},
        {M::Msg_GameMiddleReserve, K::GameMiddleReserve::GetInstance(), true},
        {M::Msg_GameEdgeReserve, K::GameEdgeReserve::GetInstance(), true},
        {M::Msg_HasOffside, K::HasOffside::GetInstance(), false},
        {M::Msg_SupportAttack, nullptr, false},
        {M::Msg_BeStealed, nullptr, false},
        {M::Msg_GoalKeeperGetTheBall, nullptr, false},
    };
    for (const Row& row : rows) {
        keeper->GetFSM()->ChangeState(K::KickOut::GetInstance());
        const std::string at = "kind " + std::to_string(static_cast<int>(row.msg));
        EXPECT_EQ(Tell(row.msg), row.answer) << at;
        EXPECT_EQ(keeper->GetFSM()->GetCurrentState(), row.state != nullptr ? row.state : K::KickOut::GetInstance())
            << at;
    }
    Tell(M::Msg_Attacking);
    EXPECT_EQ(keeper->GetFSM()->GetPreState(), K::TeamAttack::GetInstance());
}

// At a kick-off the keeper takes his place on his goal line, and that is all: his behaviour is not
// stepped and not exited. At a throw-in he keeps moving as he was; at an offside he stops.
TEST_F(GoalKeeperStatesTest, AtAKickOffTheKeeperOnlyTakesHisPlace) {
    Tell(M::Msg_GameMiddleReserve);
    EXPECT_EQ(SubState(), CommonGameMiddleNotReserve::GetInstance());
    EXPECT_EQ(keeper->Pos(), Vector3(0.0f, 0.0f, -51.55745f));
    EXPECT_EQ(keeper->Body()->GetCurrentRunMode(), run_mode::Idle);
    keeper->Body()->SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, -40.0f});
    Tell(M::Msg_GameEdgeReserve);
    keeper->Update();
    EXPECT_EQ(SubState(), CommonGameMiddleNotReserve::GetInstance());
    EXPECT_EQ(keeper->Body()->GetCurrentRunMode(), run_mode::Seek);
    keeper->Body()->SetVelocity({3.0f, 0.0f, 0.0f});
    Tell(M::Msg_HasOffside);
    EXPECT_EQ(keeper->Body()->GetVelocity(), Vector3::zero());
}

}  // namespace
