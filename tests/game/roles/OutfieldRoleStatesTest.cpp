// The outfield role states, for a defensive family (CenterBack), a midfield one
// (LeftCenterMidfielder) and the centre forward's: the telegram map of the global state and its
// answers over every kind, the fall-back by the side's phase, the guarded pursuit, the walk-on
// telegram, the stand-point refreshes, the hand-over to chasing once the side has the ball, the
// goal-kick receiver's stop, and the singletons of the families.
#include "game/roles/template/OutfieldRoleStates.h"

#include <gtest/gtest.h>

#include <map>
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
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/framework/ProbeStates.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;
namespace O = OutfieldRoleStates;
using CountingShared = CountingState<MyPlayerBase>;

// A shared state whose step tells its footballer the telegram.
template <MessageType Kind>
struct Telling : State<MyPlayerBase> {
    void Execute(MyPlayerBase* player) override {
        MessageDispatcher::GetInstance()->DispatchMsg(player->ID(), player->ID(), Kind);
    }
};

// A shared state whose step wins the ball for the side and, as the steal does, tells its
// footballer to shoot.
struct WinningTheBall : State<MyPlayerBase> {
    void Execute(MyPlayerBase* player) override {
        player->Team()->SetControllingPlayer(player);
        MessageDispatcher::GetInstance()->DispatchMsg(player->ID(), player->ID(), M::Msg_ReadyToShoot);
    }
};

// A role of a family whose four stand operations say which of them ran.
template <RoleStateFamily F>
class Spy final : public RoleEntity<Spy<F>> {
public:
    static constexpr RoleStateFamily Family = F;

    Spy(int playerID, SoccerTeam* team, State<Spy>* start, Player* body, PlayerRole role, int standIndex, int line,
        float xBase, StandLeftOrRight side, PlayerCustom custom, PlayerFourPosition kind, const std::string& name)
        : RoleEntity<Spy>(playerID, body, team, role, standIndex, line, xBase, side, custom, kind, name) {
        this->StartStateMachine(this, start, O::GlobalPlayerState<Spy>::GetInstance());
    }
    void SetDefendLeftStandPos() override { ran.emplace_back("DefendLeft"); }
    void SetDefendRightStandPos() override { ran.emplace_back("DefendRight"); }
    void SetAttackLeftStandPos() override { ran.emplace_back("AttackLeft"); }
    void SetAttackRightStandPos() override { ran.emplace_back("AttackRight"); }

    std::vector<std::string> ran;
};

template <class Role>
constexpr PlayerRole kRoleOf = PlayerRole::center_back;
template <>
constexpr PlayerRole kRoleOf<LeftCenterMidfielder> = PlayerRole::left_center_midfielder;
template <>
constexpr PlayerRole kRoleOf<CenterForward> = PlayerRole::center_forward;

template <template <class> class S, class Role>
State<Role>* Of() {
    return S<Role>::GetInstance();
}

class RoleStatesTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }
    // A footballer of the role for the side (blue defends the left half, red the right), built as
    // the body builds him.
    template <class Role>
    std::unique_ptr<Role> Build(SoccerTeam* team) {
        Player* body = engine::Scene::CreateObject("body")->Add<Player>();
        const PlayerRole role = kRoleOf<Role>;
        const PlayerRoleRow& row = PlayerRoleTable::RowOf(role);
        auto built = std::make_unique<Role>(kUserTeam * 100 + 2, team, O::GameStartState<Role>::GetInstance(), body,
                                            role, 2, row.zLine, row.xBaseStandPos, row.side, PlayerCustom{},
                                            row.lineKind, "XX");
        body->m_player = built.get();
        return built;
    }
    // A footballer of the role in the match (the blue 4-3-3 fields the midfielder and the forward,
    // the red 5-3-2 the centre-back), whose body moves as the match's bodies do.
    template <class Role>
    Role* MatchMember() const {
        for (SoccerTeam* side : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
            for (MyPlayerBase* member : side->GetMembers()) {
                if (auto* role = dynamic_cast<Role*>(member)) return role;
            }
        }
        return nullptr;
    }
    template <class Role>
    static bool Tell(Role& role, MessageType msg) {
        return role.HandleMessage(Telegram(0.0f, 0, role.ID(), msg));
    }
    static State<MyPlayerBase>* SubState(const MyPlayerBase& player) {
        return player.m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState();
    }
    static void Host(MyPlayerBase& player, State<MyPlayerBase>* shared) {
        player.m_dMyPlayerBaseData.m_pSubMathchine->SetCurrentState(shared);
    }

    // The four side states refresh the stand point before each step, by the half. A defensive
    // supporter keeps the stand point of the left-half attack and a defensive throw-in refreshes it
    // once on entry, attacking for the throwing side; the other families only host there.
    template <RoleStateFamily F>
    static void ExpectStandRefreshes(SoccerTeam* team, std::unique_ptr<Spy<F>> spy) {
        const bool defensive = F.standPointForSupportAndThrowIn;
        const bool left = team->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        using Ran = std::vector<std::string>;
        struct Step {
            MessageType msg;
            Ran refresh;
        };
        for (const Step& step : {Step{M::Msg_Attacking, {left ? "AttackRight" : "AttackLeft"}},
                                 Step{M::Msg_Defending, {left ? "DefendLeft" : "DefendRight"}},
                                 Step{M::Msg_SupportAttack, defensive ? Ran{"AttackLeft"} : Ran{}}}) {
            Tell(*spy, step.msg);
            spy->ran.clear();
            spy->Update();
            EXPECT_EQ(spy->ran, step.refresh) << team->Name() << " kind " << static_cast<int>(step.msg);
        }
        for (const bool throws : {true, false}) {
            team->SetIsServeTeam(throws);
            spy->ran.clear();
            Tell(*spy, M::Msg_GameEdgeReserve);
            const char* refresh = throws ? (left ? "AttackRight" : "AttackLeft") : (left ? "DefendLeft" : "DefendRight");
            EXPECT_EQ(spy->ran, defensive ? Ran{refresh} : Ran{}) << team->Name() << throws;
            EXPECT_EQ(SubState(*spy), CommonGameEdgeNotReserve::GetInstance());
        }
    }

    SoccerPitch* pitch = nullptr;
};

template <class Role>
class OutfieldRoleStatesTest : public RoleStatesTest {};

struct FamilyNames {
    template <class Role>
    static std::string GetName(int) {
        if (std::is_same_v<Role, CenterBack>) return "CenterBack";
        if (std::is_same_v<Role, LeftCenterMidfielder>) return "LeftCenterMidfielder";
        return "CenterForward";
    }
};
using Families = ::testing::Types<CenterBack, LeftCenterMidfielder, CenterForward>;
TYPED_TEST_SUITE(OutfieldRoleStatesTest, Families, FamilyNames);

// Every kind from 0 to 59, from a state hosting a behaviour: the new state, the behaviour it hosts,
// the answer, and the old behaviour exited once (and not entered again); a kind the map leaves
// alone changes nothing. The direct free kick and the goal-kick receiver's run are states of the
// defensive families only.
TYPED_TEST(OutfieldRoleStatesTest, TheGlobalStateMapsEveryKindToItsStateAndAnswer) {
    using Role = TypeParam;
    struct Row {
        State<Role>* state;
        State<MyPlayerBase>* hosted;
        bool answer;
    };
    std::map<MessageType, Row> rows{
        {M::Msg_GameOver, {Of<O::GameOver, Role>(), CommonGameOver::GetInstance(), false}},
        {M::Msg_ReturnToKickOffPosition, {Of<O::ReturnToKickOffPlace, Role>(), ReturnToKickOff::GetInstance(), true}},
        // The defending start moves on at once to holding the stand point.
        {M::Msg_Defending,
         {Of<O::DefendLeft, Role>(), CommonDefendSubStates::ArriveToDestination::GetInstance(), true}},
        {M::Msg_Attacking,
         {Of<O::AttackRight, Role>(), CommonAttackSubStates::ArriveToDestination::GetInstance(), true}},
        {M::Msg_ReceiveBall, {Of<O::RunToReceiceBall, Role>(), CommonRuntoReceiveBall::GetInstance(), true}},
        {M::Msg_SupportAttack, {Of<O::SupportAttack, Role>(), CommonSupportAttack::GetInstance(), false}},
        {M::Msg_Wait, {Of<O::Wait, Role>(), CommonWait::GetInstance(), true}},
        {M::Msg_Dribble, {Of<O::Dribble, Role>(), CommonDribble::GetInstance(), true}},
        {M::Msg_DribbleToTurn, {Of<O::DribbleToTurn, Role>(), CommonDribbleToTurn::GetInstance(), true}},
        {M::Msg_ReadyToShoot, {Of<O::ReadyToShoot, Role>(), CommonReadyToShoot::GetInstance(), false}},
        {M::Msg_ReadyToPass, {Of<O::ReadyToPass, Role>(), CommonReadyToPass::GetInstance(), false}},
        // The steal start moves on at once: with no opponent on the ball, to going for it.
        {M::Msg_RunToPursitBall, {Of<O::StealBall, Role>(), StealBallSubStates::StealBall::GetInstance(), true}},
        {M::Msg_BeControlled, {Of<O::BeControlled, Role>(), CommonBeControlled::GetInstance(), true}},
        {M::Msg_ReturnCommonState, {Of<O::Wait, Role>(), CommonWait::GetInstance(), true}},
        {M::Msg_SlidingBallDropDown,
         {Of<O::SlidingBallDropDown, Role>(), CommonSlidingDropDown::GetInstance(), false}},
        {M::Msg_SlidingFouled, {Of<O::SlidingFouled, Role>(), CommonSlidingFouled::GetInstance(), false}},
        {M::Msg_BeStealed, {Of<O::BeStealed, Role>(), CommonBeStealed::GetInstance(), true}},
        {M::Msg_WinScores, {Of<O::WinScores, Role>(), CommonWinScores::GetInstance(), true}},
        {M::Msg_LoseScores, {Of<O::LoseScores, Role>(), CommonLoseScores::GetInstance(), true}},
        {M::Msg_KickOut, {Of<O::KickOut, Role>(), CommonKickOut::GetInstance(), true}},
        {M::Msg_OppoentsKickOut, {Of<O::OppoentKickOut, Role>(), CommonOppoentKickOut::GetInstance(), true}},
        {M::Msg_GameMiddleReserve,
         {Of<O::GameMiddleReserve, Role>(), CommonGameMiddleNotReserve::GetInstance(), true}},
        {M::Msg_GameEdgeReserve, {Of<O::GameEdgeReserve, Role>(), CommonGameEdgeNotReserve::GetInstance(), true}},
        {M::Msg_GameCornerReserve,
         {Of<O::GameCornerReserve, Role>(), CommonGameCornerNotReserve::GetInstance(), true}},
        {M::Msg_GameGoalReserve, {Of<O::GameGoalReserve, Role>(), CommonGameGoalReserve::GetInstance(), true}},
        {M::Msg_GameIndirectFreeKick,
         {Of<O::GameIndirectFreeKick, Role>(), CommonGameIndirectFreeKick::GetInstance(), false}},
        {M::Msg_GamePenalties, {Of<O::GamePenalties, Role>(), CommonGamePenalties::GetInstance(), false}},
        {M::Msg_GamePenaltyShootout,
         {Of<O::GamePenaltyShootout, Role>(), CommonGamePenaltyShootout::GetInstance(), false}},
        {M::Msg_GameGoalRunToReceiveBall,
         {Of<O::GameGoalRunToReceiveBall, Role>(), CommonGameGoalServeRunToReceiveBall::GetInstance(), true}},
        {M::Msg_GameGoalReturnBack,
         {Of<O::GameGoalReturnBack, Role>(), CommonGameGoalServeReturnBack::GetInstance(), true}},
        {M::Msg_GameCorenerReceiveBall,
         {Of<O::GameCornerServeReceiveBall, Role>(), CommonGameCornerServeReceiveBall::GetInstance(), false}},
        {M::Msg_GoalKeeperGetTheBall,
         {Of<O::GoalKeeperGetTheBall, Role>(), CommonGoalKeeperGetTheBall::GetInstance(), false}},
        {M::Msg_HasOffside, {Of<O::HasOffside, Role>(), CommonHasOffside::GetInstance(), false}},
    };
    if constexpr (Role::Family.directFreeKickAndGoalServeRun) {
        rows.emplace(M::Msg_GameDirectFreeKick,
                     Row{Of<O::GameDirectFreeKick, Role>(), CommonGameDirectFreeKick::GetInstance(), false});
        rows.emplace(M::Msg_GoalServeRunToReceiveBall,
                     Row{Of<O::GoalServeRunToReceiveBall, Role>(), CommonGoalServeRunToReceiveBall::GetInstance(),
                         false});
    }
    const std::unique_ptr<Role> player = this->template Build<Role>(this->pitch->GetBlueTeam());
    StateMachine<Role>& machine = *player->GetFSM();
    CountingShared before;
    for (int kind = 0; kind <= static_cast<int>(M::Msg_RefereeUpCard); ++kind) {
        const auto msg = static_cast<MessageType>(kind);
        const auto row = rows.find(msg);
        const bool mapped = row != rows.end();
        machine.ChangeState(Of<O::KickOut, Role>());
        before = CountingShared{};
        RoleStatesTest::Host(*player, &before);
        const std::string at = "kind " + std::to_string(kind);
        EXPECT_EQ(RoleStatesTest::Tell(*player, msg), mapped && row->second.answer) << at;
        EXPECT_EQ(machine.GetCurrentState(), mapped ? row->second.state : (Of<O::KickOut, Role>())) << at;
        EXPECT_EQ(RoleStatesTest::SubState(*player), mapped ? row->second.hosted : &before) << at;
        EXPECT_EQ(before.exits, mapped ? 1 : 0) << at;
        EXPECT_EQ(before.enters, 0) << at;
    }
}

// A footballer whose behaviour ends falls back by his side's phase; three phases keep him where
// he is, unanswered.
TYPED_TEST(OutfieldRoleStatesTest, ReturningToTheCommonStateFollowsTheSidesPhase) {
    using Role = TypeParam;
    struct Row {
        team_state phase;
        State<Role>* state;
    };
    const Row rows[] = {
        {team_state::gameStart, Of<O::Wait, Role>()},
        {team_state::gameOver, nullptr},
        {team_state::defending, Of<O::DefendLeft, Role>()},
        {team_state::attacking, Of<O::AttackRight, Role>()},
        {team_state::defendKickOff, Of<O::Wait, Role>()},
        {team_state::attackKickOff, Of<O::Wait, Role>()},
        {team_state::kickOut, Of<O::KickOut, Role>()},
        {team_state::OpponentKickOut, Of<O::OppoentKickOut, Role>()},
        {team_state::winScores, Of<O::WinScores, Role>()},
        {team_state::loseScores, Of<O::LoseScores, Role>()},
        {team_state::OffsideShow, nullptr},
        {team_state::SlidingFouled, nullptr},
    };
    SoccerTeam& blue = *this->pitch->GetBlueTeam();
    const std::unique_ptr<Role> player = this->template Build<Role>(&blue);
    for (const Row& row : rows) {
        player->GetFSM()->ChangeState(Of<O::HasOffside, Role>());
        blue.m_dSoccerTeamData.m_pCurrentTeamState = row.phase;
        const std::string at = "phase " + std::to_string(static_cast<int>(row.phase));
        EXPECT_EQ(RoleStatesTest::Tell(*player, M::Msg_ReturnCommonState), row.state != nullptr) << at;
        EXPECT_EQ(player->GetFSM()->GetCurrentState(), row.state != nullptr ? row.state : (Of<O::HasOffside, Role>()))
            << at;
    }
}

// The attacking and defending states follow the half the side defends, through TeamAttack and
// TeamDefending, which are left as the previous states.
TYPED_TEST(OutfieldRoleStatesTest, TheSideAttacksAndDefendsByTheHalfItDefends) {
    using Role = TypeParam;
    for (SoccerTeam* team : {this->pitch->GetBlueTeam(), this->pitch->GetRedTeam()}) {
        const bool left = team->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        const std::unique_ptr<Role> player = this->template Build<Role>(team);
        RoleStatesTest::Tell(*player, M::Msg_Attacking);
        EXPECT_EQ(player->GetFSM()->GetCurrentState(), left ? (Of<O::AttackRight, Role>()) : (Of<O::AttackLeft, Role>()));
        EXPECT_EQ(player->GetFSM()->GetPreState(), (Of<O::TeamAttack, Role>()));
        RoleStatesTest::Tell(*player, M::Msg_Defending);
        EXPECT_EQ(player->GetFSM()->GetCurrentState(), left ? (Of<O::DefendLeft, Role>()) : (Of<O::DefendRight, Role>()));
        EXPECT_EQ(player->GetFSM()->GetPreState(), (Of<O::TeamDefending, Role>()));
    }
}

// A footballer already winning the ball, or just robbed of it, carries on when told to pursue;
// from any other state, chasing included, he goes after the ball.
TYPED_TEST(OutfieldRoleStatesTest, APursuitIsNotRestartedWhileTheFootballerWinsTheBallOrWasJustRobbed) {
    using Role = TypeParam;
    const std::unique_ptr<Role> player = this->template Build<Role>(this->pitch->GetBlueTeam());
    CountingShared behaviour;
    for (State<Role>* busy : {Of<O::StealBall, Role>(), Of<O::BeStealed, Role>(), Of<O::ChaseBall, Role>()}) {
        const bool carriesOn = busy != Of<O::ChaseBall, Role>();
        player->GetFSM()->ChangeState(busy);
        behaviour = CountingShared{};
        RoleStatesTest::Host(*player, &behaviour);
        EXPECT_TRUE(RoleStatesTest::Tell(*player, M::Msg_RunToPursitBall));
        EXPECT_EQ(player->GetFSM()->GetCurrentState(), carriesOn ? busy : (Of<O::StealBall, Role>()));
        EXPECT_EQ(behaviour.exits, carriesOn ? 0 : 1);
        EXPECT_EQ(RoleStatesTest::SubState(*player) == &behaviour, carriesOn);
    }
}

// The walk-on telegram moves the line-up behaviour on to the walk, in the start state, without
// reaching the global state; a second one starts the walk again.
TYPED_TEST(OutfieldRoleStatesTest, TheWalkOnTelegramMovesTheStartStatesBehaviourOnToTheWalk) {
    using Role = TypeParam;
    Role* player = this->template MatchMember<Role>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetFSM()->GetCurrentState(), (Of<O::GameStartState, Role>()));
    EXPECT_EQ(RoleStatesTest::SubState(*player), GameStartStates::GameStartStandIdle::GetInstance());
    CountingShared standing;
    RoleStatesTest::Host(*player, &standing);
    EXPECT_TRUE(RoleStatesTest::Tell(*player, M::Msg_WalkToPitch));
    EXPECT_EQ(player->GetFSM()->GetCurrentState(), (Of<O::GameStartState, Role>()));
    EXPECT_EQ(RoleStatesTest::SubState(*player), GameStartStates::WalkToStandPosition::GetInstance());
    EXPECT_EQ(player->m_dMyPlayerBaseData.m_pSubMathchine->GetPreState(), &standing);
    EXPECT_EQ(standing.exits, 1);
    EXPECT_EQ(player->Body()->GetCurrentRunMode(), run_mode::Walk);
    EXPECT_TRUE(RoleStatesTest::Tell(*player, M::Msg_WalkToPitch));
    EXPECT_EQ(player->m_dMyPlayerBaseData.m_pSubMathchine->GetPreState(),
              GameStartStates::WalkToStandPosition::GetInstance());
}

// Winning the ball or being robbed gives way to chasing once the side has the ball, after the
// step of the behaviour, even when that step moved the footballer on (a fall back to the common
// state of an attacking side); the centre forward keeps winning the ball until a telegram.
TYPED_TEST(OutfieldRoleStatesTest, StealingAndBeingRobbedGiveWayToChasingOnceTheSideHasTheBall) {
    using Role = TypeParam;
    SoccerTeam& blue = *this->pitch->GetBlueTeam();
    blue.m_dSoccerTeamData.m_pCurrentTeamState = team_state::attacking;
    const std::unique_ptr<Role> player = this->template Build<Role>(&blue);
    Telling<M::Msg_ReturnCommonState> returning;
    for (State<Role>* state : {Of<O::StealBall, Role>(), Of<O::BeStealed, Role>()}) {
        const bool chases = state == Of<O::BeStealed, Role>() || Role::Family.stealBallEndsWithPossession;
        for (const bool movesOn : {false, true}) {
            const std::string at = std::string(state == Of<O::StealBall, Role>() ? "StealBall" : "BeStealed") +
                                   (movesOn ? " moving on" : "");
            blue.SetControllingPlayer(nullptr);
            player->GetFSM()->ChangeState(state);
            if (movesOn) RoleStatesTest::Host(*player, &returning);
            player->Update();
            EXPECT_EQ(player->GetFSM()->GetCurrentState(), movesOn ? (Of<O::AttackRight, Role>()) : state) << at;

            player->GetFSM()->ChangeState(state);
            if (movesOn) RoleStatesTest::Host(*player, &returning);
            blue.SetControllingPlayer(blue.GetMembers()[5]);
            player->Update();
            const State<Role>* after = movesOn ? Of<O::AttackRight, Role>() : state;
            EXPECT_EQ(player->GetFSM()->GetCurrentState(), chases ? (Of<O::ChaseBall, Role>()) : after) << at;
            if (chases) {
                EXPECT_EQ(player->GetFSM()->GetPreState(), after) << at;
                EXPECT_EQ(RoleStatesTest::SubState(*player), CommonChaseBall::GetInstance()) << at;
            }
        }
    }
}

// A footballer who wins the ball and is told to shoot by his steal ends the step chasing it; the
// centre forward ends it ready to shoot.
TYPED_TEST(OutfieldRoleStatesTest, AWonBallEndsTheStepInChasingButTheCentreForwardShoots) {
    using Role = TypeParam;
    SoccerTeam& blue = *this->pitch->GetBlueTeam();
    blue.SetControllingPlayer(nullptr);
    const std::unique_ptr<Role> player = this->template Build<Role>(&blue);
    WinningTheBall winning;
    RoleStatesTest::Tell(*player, M::Msg_RunToPursitBall);
    RoleStatesTest::Host(*player, &winning);
    player->Update();
    const bool forward = std::is_same_v<Role, CenterForward>;
    EXPECT_EQ(player->GetFSM()->GetCurrentState(), forward ? (Of<O::ReadyToShoot, Role>()) : (Of<O::ChaseBall, Role>()));
    if (!forward) {
        EXPECT_EQ(player->GetFSM()->GetPreState(), (Of<O::ReadyToShoot, Role>()));
    }
}

// The goal kick stops its receiver where he is, in the same state; anywhere else it does nothing.
TYPED_TEST(OutfieldRoleStatesTest, TheGoalKicksStopHaltsOnlyTheRunningReceiver) {
    using Role = TypeParam;
    Role* player = this->template MatchMember<Role>();
    ASSERT_NE(player, nullptr);
    RoleStatesTest::Tell(*player, M::Msg_GameGoalRunToReceiveBall);
    player->Body()->SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, 20.0f});
    EXPECT_TRUE(RoleStatesTest::Tell(*player, M::Msg_GameGoalStopRun));
    EXPECT_EQ(player->Body()->GetCurrentRunMode(), run_mode::Idle);
    EXPECT_EQ(player->GetFSM()->GetCurrentState(), (Of<O::GameGoalRunToReceiveBall, Role>()));
    EXPECT_EQ(RoleStatesTest::SubState(*player), CommonGameGoalServeRunToReceiveBall::GetInstance());
    RoleStatesTest::Tell(*player, M::Msg_GameGoalReturnBack);
    player->Body()->SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, 20.0f});
    EXPECT_FALSE(RoleStatesTest::Tell(*player, M::Msg_GameGoalStopRun));
    EXPECT_EQ(player->Body()->GetCurrentRunMode(), run_mode::Seek);
    EXPECT_EQ(player->GetFSM()->GetCurrentState(), (Of<O::GameGoalReturnBack, Role>()));
}

TEST_F(RoleStatesTest, StandPointsAreRefreshedByTheStateTheHalfAndTheFamily) {
    for (SoccerTeam* team : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
        ExpectStandRefreshes(team, Build<Spy<RoleStateFamily::Defensive()>>(team));
        ExpectStandRefreshes(team, Build<Spy<RoleStateFamily::MidfieldAndAttack()>>(team));
    }
}

// One set of states per role class, shared by its footballers in both sides: a change of one
// leaves the other where he is.
TEST_F(RoleStatesTest, EachRoleClassHasItsOwnSingletonsSharedAcrossTheSides) {
    const std::unique_ptr<CenterForward> blue = Build<CenterForward>(pitch->GetBlueTeam());
    const std::unique_ptr<CenterForward> red = Build<CenterForward>(pitch->GetRedTeam());
    EXPECT_EQ(CenterForwardStates::StealBall::GetInstance(), O::StealBall<CenterForward>::GetInstance());
    EXPECT_NE(static_cast<void*>(CenterForwardStates::StealBall::GetInstance()),
              static_cast<void*>(LeftCenterForwardStates::StealBall::GetInstance()));
    EXPECT_NE(static_cast<void*>(CenterForwardStates::Wait::GetInstance()),
              static_cast<void*>(CenterBackStates::Wait::GetInstance()));
    Tell(*blue, M::Msg_Wait);
    Tell(*red, M::Msg_Wait);
    EXPECT_EQ(blue->GetFSM()->GetCurrentState(), red->GetFSM()->GetCurrentState());
    Tell(*blue, M::Msg_GameOver);
    EXPECT_EQ(blue->GetFSM()->GetCurrentState(), CenterForwardStates::GameOver::GetInstance());
    EXPECT_EQ(red->GetFSM()->GetCurrentState(), CenterForwardStates::Wait::GetInstance());
    EXPECT_EQ(SubState(*red), CommonWait::GetInstance());
}

}  // namespace
