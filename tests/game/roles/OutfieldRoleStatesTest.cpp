// The outfield role states: the telegram map of the global state and its answers, the fall-back
// by the side's phase, the guarded pursuit, the walk-on telegram, the stand-point refreshes, the
// hand-over to chasing once the side has the ball, and the goal-kick receiver's stop.
#include "game/roles/template/OutfieldRoleStates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/player/Player.h"
#include "game/player/PlayerRoleTable.h"
#include "game/player/RoleEntity.h"
#include "game/roles/CreateRoleEntity.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;
namespace O = OutfieldRoleStates;
using Back = CenterBack;

struct CountingShared : State<MyPlayerBase> {
    void Enter(MyPlayerBase*) override { ++enters; }
    void Exit(MyPlayerBase*) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

// A shared state whose step tells its footballer to wait.
struct WaitingShared : State<MyPlayerBase> {
    void Execute(MyPlayerBase* player) override {
        MessageDispatcher::GetInstance()->DispatchMsg(player->ID(), player->ID(), M::Msg_Wait);
    }
};

// A role of the family whose four stand operations say which of them ran.
class Spy final : public RoleEntity<Spy> {
public:
    Spy(int playerID, SoccerTeam* team, State<Spy>* start, Player* body, PlayerRole role, int standIndex, int line,
        float xBase, StandLeftOrRight side, PlayerCustom custom, PlayerFourPosition kind, const std::string& name)
        : RoleEntity(playerID, body, team, role, standIndex, line, xBase, side, custom, kind, name) {
        StartStateMachine(this, start, O::GlobalPlayerState<Spy>::GetInstance());
    }
    void SetDefendLeftStandPos() override { ran.emplace_back("DefendLeft"); }
    void SetDefendRightStandPos() override { ran.emplace_back("DefendRight"); }
    void SetAttackLeftStandPos() override { ran.emplace_back("AttackLeft"); }
    void SetAttackRightStandPos() override { ran.emplace_back("AttackRight"); }

    std::vector<std::string> ran;
};

class OutfieldRoleStatesTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }
    // A centre-back of the side (blue defends the left half, red the right), built as the body
    // builds him.
    template <class Role = Back>
    std::unique_ptr<Role> Build(SoccerTeam* team) {
        Player* body = engine::Scene::CreateObject("body")->Add<Player>();
        const PlayerRoleRow& row = PlayerRoleTable::RowOf(PlayerRole::center_back);
        auto role = std::make_unique<Role>(kUserTeam * 100 + 2, team, O::GameStartState<Role>::GetInstance(), body,
                                           PlayerRole::center_back, 2, row.zLine, row.xBaseStandPos, row.side,
                                           PlayerCustom{}, row.lineKind, "CB");
        body->m_player = role.get();
        return role;
    }
    // The red side's centre-back, whose body moves as the match's bodies do.
    Back* MatchBack() const { return &dynamic_cast<Back&>(*pitch->GetRedTeam()->GetMembers()[2]); }
    template <class Role>
    static bool Tell(Role& role, MessageType msg) {
        return role.HandleMessage(Telegram(0.0f, 0, role.ID(), msg));
    }
    static State<MyPlayerBase>* SubState(const MyPlayerBase& player) {
        return player.m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState();
    }

    SoccerPitch* pitch = nullptr;
};

template <template <class> class S>
State<Back>* Of() {
    return S<Back>::GetInstance();
}

// Every kind of the map from a state hosting a behaviour: the new state, the behaviour it hosts,
// the answer, and the old behaviour exited once (the new one is not exited on entry).
TEST_F(OutfieldRoleStatesTest, TheGlobalStateMapsEveryKindToItsStateAndAnswer) {
    struct Row {
        MessageType msg;
        State<Back>* state;
        State<MyPlayerBase>* hosted;
        bool answer;
    };
    const Row rows[] = {
        {M::Msg_GameOver, Of<O::GameOver>(), CommonGameOver::GetInstance(), false},
        {M::Msg_ReturnToKickOffPosition, Of<O::ReturnToKickOffPlace>(), ReturnToKickOff::GetInstance(), true},
        // The defending start moves on at once to holding the stand point.
        {M::Msg_Defending, Of<O::DefendLeft>(), CommonDefendSubStates::ArriveToDestination::GetInstance(), true},
        {M::Msg_Attacking, Of<O::AttackRight>(), CommonAttackSubStates::ArriveToDestination::GetInstance(), true},
        {M::Msg_ReceiveBall, Of<O::RunToReceiceBall>(), CommonRuntoReceiveBall::GetInstance(), true},
        {M::Msg_SupportAttack, Of<O::SupportAttack>(), CommonSupportAttack::GetInstance(), false},
        {M::Msg_Wait, Of<O::Wait>(), CommonWait::GetInstance(), true},
        {M::Msg_Dribble, Of<O::Dribble>(), CommonDribble::GetInstance(), true},
        {M::Msg_DribbleToTurn, Of<O::DribbleToTurn>(), CommonDribbleToTurn::GetInstance(), true},
        {M::Msg_ReadyToShoot, Of<O::ReadyToShoot>(), CommonReadyToShoot::GetInstance(), false},
        {M::Msg_ReadyToPass, Of<O::ReadyToPass>(), CommonReadyToPass::GetInstance(), false},
        // The steal start moves on at once: with no opponent on the ball, to going for it.
        {M::Msg_RunToPursitBall, Of<O::StealBall>(), StealBallSubStates::StealBall::GetInstance(), true},
        {M::Msg_BeControlled, Of<O::BeControlled>(), CommonBeControlled::GetInstance(), true},
        {M::Msg_ReturnCommonState, Of<O::Wait>(), CommonWait::GetInstance(), true},
        {M::Msg_SlidingBallDropDown, Of<O::SlidingBallDropDown>(), CommonSlidingDropDown::GetInstance(), false},
        {M::Msg_SlidingFouled, Of<O::SlidingFouled>(), CommonSlidingFouled::GetInstance(), false},
        {M::Msg_BeStealed, Of<O::BeStealed>(), CommonBeStealed::GetInstance(), true},
        {M::Msg_WinScores, Of<O::WinScores>(), CommonWinScores::GetInstance(), true},
        {M::Msg_LoseScores, Of<O::LoseScores>(), CommonLoseScores::GetInstance(), true},
        {M::Msg_KickOut, Of<O::KickOut>(), CommonKickOut::GetInstance(), true},
        {M::Msg_OppoentsKickOut, Of<O::OppoentKickOut>(), CommonOppoentKickOut::GetInstance(), true},
        {M::Msg_GameMiddleReserve, Of<O::GameMiddleReserve>(), CommonGameMiddleNotReserve::GetInstance(), true},
        {M::Msg_GameEdgeReserve, Of<O::GameEdgeReserve>(), CommonGameEdgeNotReserve::GetInstance(), true},
        {M::Msg_GameCornerReserve, Of<O::GameCornerReserve>(), CommonGameCornerNotReserve::GetInstance(), true},
        {M::Msg_GameGoalReserve, Of<O::GameGoalReserve>(), CommonGameGoalReserve::GetInstance(), true},
        {M::Msg_GameIndirectFreeKick, Of<O::GameIndirectFreeKick>(), CommonGameIndirectFreeKick::GetInstance(), false},
        {M::Msg_GameDirectFreeKick, Of<O::GameDirectFreeKick>(), CommonGameDirectFreeKick::GetInstance(), false},
        {M::Msg_GamePenalties, Of<O::GamePenalties>(), CommonGamePenalties::GetInstance(), false},
        {M::Msg_GamePenaltyShootout, Of<O::GamePenaltyShootout>(), CommonGamePenaltyShootout::GetInstance(), false},
        {M::Msg_GameGoalRunToReceiveBall, Of<O::GameGoalRunToReceiveBall>(),
         CommonGameGoalServeRunToReceiveBall::GetInstance(), true},
        {M::Msg_GameGoalReturnBack, Of<O::GameGoalReturnBack>(), CommonGameGoalServeReturnBack::GetInstance(), true},
        {M::Msg_GameCorenerReceiveBall, Of<O::GameCornerServeReceiveBall>(),
         CommonGameCornerServeReceiveBall::GetInstance(), false},
        {M::Msg_GoalKeeperGetTheBall, Of<O::GoalKeeperGetTheBall>(), CommonGoalKeeperGetTheBall::GetInstance(), false},
        {M::Msg_GoalServeRunToReceiveBall, Of<O::GoalServeRunToReceiveBall>(),
         CommonGoalServeRunToReceiveBall::GetInstance(), false},
        {M::Msg_HasOffside, Of<O::HasOffside>(), CommonHasOffside::GetInstance(), false},
        // Kinds the map leaves alone.
        {M::Msg_GameStart, nullptr, nullptr, false},
        {M::Msg_WalkToPitch, nullptr, nullptr, false},
        {M::Msg_HasKickedOff, nullptr, nullptr, false},
        {M::Msg_HasShoot, nullptr, nullptr, false},
        {M::Msg_ClickedA, nullptr, nullptr, false},
        {M::Msg_GamePenaltiesHasShoot, nullptr, nullptr, false},
        {M::Msg_GameGoalStopRun, nullptr, nullptr, false},
    };
    const std::unique_ptr<Back> back = Build(pitch->GetBlueTeam());
    StateMachine<Back>& machine = *back->GetFSM();
    CountingShared before;
    for (const Row& row : rows) {
        machine.ChangeState(Of<O::KickOut>());
        before = CountingShared{};
        back->m_dMyPlayerBaseData.m_pSubMathchine->SetCurrentState(&before);
        const std::string at = "kind " + std::to_string(static_cast<int>(row.msg));
        EXPECT_EQ(Tell(*back, row.msg), row.answer) << at;
        EXPECT_EQ(machine.GetCurrentState(), row.state != nullptr ? row.state : Of<O::KickOut>()) << at;
        EXPECT_EQ(SubState(*back), row.hosted != nullptr ? row.hosted : &before) << at;
        EXPECT_EQ(before.exits, row.state != nullptr ? 1 : 0) << at;
        EXPECT_EQ(before.enters, 0) << at;
    }
}

// A footballer whose behaviour ends falls back by his side's phase; three phases keep him where
// he is, unanswered.
TEST_F(OutfieldRoleStatesTest, ReturningToTheCommonStateFollowsTheSidesPhase) {
    struct Row {
        team_state phase;
        State<Back>* state;
    };
    const Row rows[] = {
        {team_state::gameStart, Of<O::Wait>()},
        {team_state::gameOver, nullptr},
        {team_state::defending, Of<O::DefendLeft>()},
        {team_state::attacking, Of<O::AttackRight>()},
        {team_state::defendKickOff, Of<O::Wait>()},
        {team_state::attackKickOff, Of<O::Wait>()},
        {team_state::kickOut, Of<O::KickOut>()},
        {team_state::OpponentKickOut, Of<O::OppoentKickOut>()},
        {team_state::winScores, Of<O::WinScores>()},
        {team_state::loseScores, Of<O::LoseScores>()},
        {team_state::OffsideShow, nullptr},
        {team_state::SlidingFouled, nullptr},
    };
    SoccerTeam& blue = *pitch->GetBlueTeam();
    const std::unique_ptr<Back> back = Build(&blue);
    for (const Row& row : rows) {
        back->GetFSM()->ChangeState(Of<O::HasOffside>());
        blue.m_dSoccerTeamData.m_pCurrentTeamState = row.phase;
        const std::string at = "phase " + std::to_string(static_cast<int>(row.phase));
        EXPECT_EQ(Tell(*back, M::Msg_ReturnCommonState), row.state != nullptr) << at;
        EXPECT_EQ(back->GetFSM()->GetCurrentState(), row.state != nullptr ? row.state : Of<O::HasOffside>()) << at;
    }
}

// The attacking and defending states follow the half the side defends, through TeamAttack and
// TeamDefending.
TEST_F(OutfieldRoleStatesTest, TheSideAttacksAndDefendsByTheHalfItDefends) {
    for (SoccerTeam* team : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
        const bool left = team->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        const std::unique_ptr<Back> back = Build(team);
        Tell(*back, M::Msg_Attacking);
        EXPECT_EQ(back->GetFSM()->GetCurrentState(), left ? Of<O::AttackRight>() : Of<O::AttackLeft>());
        EXPECT_EQ(back->GetFSM()->GetPreState(), Of<O::TeamAttack>());
        Tell(*back, M::Msg_Defending);
        EXPECT_EQ(back->GetFSM()->GetCurrentState(), left ? Of<O::DefendLeft>() : Of<O::DefendRight>());
        EXPECT_EQ(back->GetFSM()->GetPreState(), Of<O::TeamDefending>());
    }
}

// A footballer already winning the ball, or just robbed of it, carries on when told to pursue.
TEST_F(OutfieldRoleStatesTest, APursuitIsNotRestartedWhileTheFootballerWinsTheBallOrWasJustRobbed) {
    const std::unique_ptr<Back> back = Build(pitch->GetBlueTeam());
    CountingShared behaviour;
    for (State<Back>* busy : {Of<O::StealBall>(), Of<O::BeStealed>()}) {
        back->GetFSM()->ChangeState(busy);
        behaviour = CountingShared{};
        back->m_dMyPlayerBaseData.m_pSubMathchine->SetCurrentState(&behaviour);
        EXPECT_TRUE(Tell(*back, M::Msg_RunToPursitBall));
        EXPECT_EQ(back->GetFSM()->GetCurrentState(), busy);
        EXPECT_EQ(behaviour.exits, 0);
        EXPECT_EQ(SubState(*back), &behaviour);
    }
}

// The walk-on telegram moves the line-up behaviour on to the walk, in the start state, without
// reaching the global state.
TEST_F(OutfieldRoleStatesTest, TheWalkOnTelegramMovesTheStartStatesBehaviourOnToTheWalk) {
    Back* back = MatchBack();
    EXPECT_EQ(back->GetFSM()->GetCurrentState(), Of<O::GameStartState>());
    EXPECT_EQ(SubState(*back), GameStartStates::GameStartStandIdle::GetInstance());
    CountingShared standing;
    back->m_dMyPlayerBaseData.m_pSubMathchine->SetCurrentState(&standing);
    EXPECT_TRUE(Tell(*back, M::Msg_WalkToPitch));
    EXPECT_EQ(back->GetFSM()->GetCurrentState(), Of<O::GameStartState>());
    EXPECT_EQ(SubState(*back), GameStartStates::WalkToStandPosition::GetInstance());
    EXPECT_EQ(back->m_dMyPlayerBaseData.m_pSubMathchine->GetPreState(), &standing);
    EXPECT_EQ(standing.exits, 1);
    EXPECT_EQ(back->Body()->GetCurrentRunMode(), run_mode::Walk);
}

// The states that keep a stand point refresh it before each step, by the half and phase; a
// throw-in refreshes it once on entry, attacking for the throwing side.
TEST_F(OutfieldRoleStatesTest, StandPointsAreRefreshedByTheStateTheHalfAndTheThrowIn) {
    for (SoccerTeam* team : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
        const bool left = team->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        const std::unique_ptr<Spy> spy = Build<Spy>(team);
        struct Step {
            MessageType msg;
            const char* refresh;
        };
        for (const Step& step :
             {Step{M::Msg_Attacking, left ? "AttackRight" : "AttackLeft"},
              Step{M::Msg_Defending, left ? "DefendLeft" : "DefendRight"}, Step{M::Msg_SupportAttack, "AttackLeft"}}) {
            Tell(*spy, step.msg);
            spy->ran.clear();
            spy->Update();
            EXPECT_EQ(spy->ran, std::vector<std::string>{step.refresh}) << team->Name();
        }
        for (const bool throws : {true, false}) {
            team->SetIsServeTeam(throws);
            spy->ran.clear();
            Tell(*spy, M::Msg_GameEdgeReserve);
            const char* expected =
                throws ? (left ? "AttackRight" : "AttackLeft") : (left ? "DefendLeft" : "DefendRight");
            EXPECT_EQ(spy->ran, std::vector<std::string>{expected}) << team->Name() << throws;
            EXPECT_EQ(SubState(*spy), CommonGameEdgeNotReserve::GetInstance());
        }
    }
}

// Winning the ball or being robbed gives way to chasing once the side has the ball, after the
// step of the behaviour, even when that step moved the footballer on.
TEST_F(OutfieldRoleStatesTest, StealingAndBeingRobbedGiveWayToChasingOnceTheSideHasTheBall) {
    SoccerTeam& blue = *pitch->GetBlueTeam();
    const std::unique_ptr<Back> back = Build(&blue);
    for (State<Back>* state : {Of<O::StealBall>(), Of<O::BeStealed>()}) {
        for (const bool movesOn : {false, true}) {
            blue.SetControllingPlayer(nullptr);
            back->GetFSM()->ChangeState(state);
            WaitingShared waiting;
            if (movesOn) back->m_dMyPlayerBaseData.m_pSubMathchine->SetCurrentState(&waiting);
            back->Update();
            EXPECT_EQ(back->GetFSM()->GetCurrentState(), movesOn ? Of<O::Wait>() : state);
            back->GetFSM()->ChangeState(state);
            if (movesOn) back->m_dMyPlayerBaseData.m_pSubMathchine->SetCurrentState(&waiting);
            blue.SetControllingPlayer(blue.GetMembers()[5]);
            back->Update();
            EXPECT_EQ(back->GetFSM()->GetCurrentState(), Of<O::ChaseBall>());
            EXPECT_EQ(back->GetFSM()->GetPreState(), movesOn ? Of<O::Wait>() : state);
            EXPECT_EQ(SubState(*back), CommonChaseBall::GetInstance());
        }
    }
}

// The goal kick stops its receiver where he is, in the same state; anywhere else it does nothing.
TEST_F(OutfieldRoleStatesTest, TheGoalKicksStopHaltsOnlyTheRunningReceiver) {
    Back* back = MatchBack();
    Tell(*back, M::Msg_GameGoalRunToReceiveBall);
    back->Body()->SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, 20.0f});
    EXPECT_TRUE(Tell(*back, M::Msg_GameGoalStopRun));
    EXPECT_EQ(back->Body()->GetCurrentRunMode(), run_mode::Idle);
    EXPECT_EQ(back->GetFSM()->GetCurrentState(), Of<O::GameGoalRunToReceiveBall>());
    EXPECT_EQ(SubState(*back), CommonGameGoalServeRunToReceiveBall::GetInstance());
    Tell(*back, M::Msg_Wait);
    back->Body()->SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, 20.0f});
    EXPECT_FALSE(Tell(*back, M::Msg_GameGoalStopRun));
    EXPECT_EQ(back->Body()->GetCurrentRunMode(), run_mode::Seek);
}

}  // namespace
