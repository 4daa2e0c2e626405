/*
 * Checks that CreateRoleEntity turns a role value into the matching role class standing in its
 * start state, and that a loaded match gives both sides and the referees the expected roles,
 * places and bodies. The expectations are tables whose rows hold a function pointer: Outfield,
 * Keeper and Official each fill in the template BuiltAs, which compares the class and the states
 * of its machine. The fixture stores the players and loads the match before each test. One test
 * follows a shared state through the sub machine: entered when hosted, stepped by the role's
 * Update, exited when the role state changes.
 */
#include "game/roles/CreateRoleEntity.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/behaviours/common/GameStartStates.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/Player.h"
#include "game/player/PlayerRoleTable.h"
#include "game/roles/attack/AttackRoles.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/defmid/DefendingMidfieldRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/player/StoredPlayers.h"

namespace {

using engine::Vector3;
using S = StandLeftOrRight;
using P = PlayerFourPosition;

// The entity is of the role class and stands in that class's start state, which is also its
// previous state, under the class's global state.
template <class Role, class Start, class Global>
::testing::AssertionResult BuiltAs(const MyPlayerBase* entity) {
    // The cast is null for an entity of another class and for a null entity, so both end in the
    // same failure.
    const auto* role = dynamic_cast<const Role*>(entity);
    if (role == nullptr) return ::testing::AssertionFailure() << "another role class";
    const auto* machine = role->GetFSM();
    // The null test comes first because the state getters go through the machine. The previous
    // state is compared too, so a machine that has already changed state does not pass.
    if (machine == nullptr || machine->GetCurrentState() != Start::GetInstance() ||
        machine->GetPreState() != Start::GetInstance() || machine->GetGlobalState() != Global::GetInstance()) {
        return ::testing::AssertionFailure() << "not in its start state";
    }
    return ::testing::AssertionSuccess();
}

template <class Role>
::testing::AssertionResult Outfield(const MyPlayerBase* entity) {
    // The outfield states are templates on the role class, so the state types to compare with
    // follow from Role alone.
    return BuiltAs<Role, OutfieldRoleStates::GameStartState<Role>, OutfieldRoleStates::GlobalPlayerState<Role>>(entity);
}

::testing::AssertionResult Keeper(const MyPlayerBase* entity) {
    return BuiltAs<GoalKeeper, GoalKeeperStates::GameStartState, GoalKeeperStates::GlobalPlayerState>(entity);
}

::testing::AssertionResult Official(const MyPlayerBase* entity) {
    return BuiltAs<Referee, RefereeStates::GameStartState, RefereeStates::GlobalPlayerState>(entity);
}

using Check = ::testing::AssertionResult (*)(const MyPlayerBase*);

class RoleEntityTest : public MatchTest {
protected:
    void SetUp() override {
        StorePlayersOfTeams(kUserTeam, kOpponentTeam);
        pitch = LoadMatch();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null pitch.
        ASSERT_NE(pitch, nullptr);
    }
    SoccerPitch* pitch = nullptr;
};

TEST_F(RoleEntityTest, EveryRoleValueBuildsItsRoleClassInItsStartState) {
    struct Row {
        PlayerRole role;
        Check builtAs;
    };
    using R = PlayerRole;
    // Some values share a class: left_attacking_midfielder gives a LeftWinger, left_WingerBack a
    // LeftBack, their right-hand partners likewise, and the three referee values one Referee. A
    // new role value needs a row here to be checked.
    for (const Row& row : {
             Row{R::center_forward, &Outfield<CenterForward>},
             Row{R::left_center_winger, &Outfield<LeftCenterForward>},
             Row{R::right_center_winger, &Outfield<RightCenterForward>},
             Row{R::left_winger, &Outfield<LeftWinger>},
             Row{R::right_winger, &Outfield<RightWinger>},
             Row{R::left_attacking_midfielder, &Outfield<LeftWinger>},
             Row{R::attacking_midfielder, &Outfield<AttackingMidfielder>},
             Row{R::right_attacking_midfielder, &Outfield<RightWinger>},
             Row{R::left_midfielder, &Outfield<LeftMidfielder>},
             Row{R::right_midfielder, &Outfield<RightMidfielder>},
             Row{R::midfielder, &Outfield<Midfielder>},
             Row{R::left_center_midfielder, &Outfield<LeftCenterMidfielder>},
             Row{R::right_center_midfielder, &Outfield<RightCenterMidfielder>},
             Row{R::left_defending_midfielder, &Outfield<LeftDefendingMidfielder>},
             Row{R::defending_midfielder, &Outfield<DefendingMidfielder>},
             Row{R::right_defending_midfielder, &Outfield<RightDefendingMidfielder>},
             Row{R::left_back, &Outfield<LeftBack>},
             Row{R::left_WingerBack, &Outfield<LeftBack>},
             Row{R::right_back, &Outfield<RightBack>},
             Row{R::right_WingerBack, &Outfield<RightBack>},
             Row{R::left_center_back, &Outfield<LeftCenterBack>},
             Row{R::right_center_back, &Outfield<RightCenterBack>},
             Row{R::center_back, &Outfield<CenterBack>},
             Row{R::goal_keeper, &Keeper},
             Row{R::top_referee, &Official},
             Row{R::down_referee, &Official},
             Row{R::main_referee, &Official},
         }) {
        Player* body = engine::Scene::CreateObject("body")->Add<Player>();
        const PlayerRoleRow& line = PlayerRoleTable::RowOf(row.role);
        // The second 3 is the stand index, and the spot expected below is number 3 of the
        // left-hand list because the entity belongs to blue.
        const std::unique_ptr<MyPlayerBase> entity =
            CreateRoleEntity(kUserTeam * 100 + 3, body, pitch->GetBlueTeam(), row.role, 3, line.zLine,
                             line.xBaseStandPos, line.side, PlayerCustom{}, line.lineKind, "XX");
        EXPECT_TRUE(row.builtAs(entity.get())) << "role " << static_cast<int>(row.role);
        EXPECT_EQ(entity->Role(), row.role);
        EXPECT_EQ(entity->Body(), body);
        // This needs the referee values to come after the footballers' in PlayerRole. Referees get
        // no sub machine, so the checks inside would fail for them.
        if (row.role < R::top_referee) {
            // Lined up beside the pitch by the shared line-up state, hosted in a new sub machine.
            ASSERT_NE(entity->m_dMyPlayerBaseData.m_pSubMathchine, nullptr);
            EXPECT_EQ(entity->m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(),
                      GameStartStates::GameStartStandIdle::GetInstance());
            EXPECT_EQ(body->Pos(), GameRegion::leftPitchGameStartPos[3]);
        }
    }

    engine::LogCapture log;
    Player* body = engine::Scene::CreateObject("body")->Add<Player>();
    const std::unique_ptr<MyPlayerBase> none =
        CreateRoleEntity(kUserTeam * 100 + 3, body, pitch->GetBlueTeam(), static_cast<PlayerRole>(40), 3, 0, 0.0f,
                         S::Middle, PlayerCustom{}, P::goalKeeper, "");
    // An unknown role is reported as an error but still gives an entity, so the result is not
    // null.
    EXPECT_NE(none, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no role class for role 40"));
}

TEST_F(RoleEntityTest, BothSidesOfAMatchGetTheRolesLinesAndNamesOfTheirFormations) {
    struct Row {
        Check builtAs;
        int line;
        StandLeftOrRight side;
        PlayerFourPosition kind;
        const char* code;
    };
    // Blue plays the 4-3-3, red the 5-3-2.
    const Row blue[] = {
        {&Keeper, 0, S::Middle, P::goalKeeper, "GK"},
        {&Outfield<LeftBack>, 1, S::Left, P::rearguard, "LB"},
        {&Outfield<LeftCenterBack>, 1, S::Left, P::rearguard, "CB"},
        {&Outfield<RightCenterBack>, 1, S::Right, P::rearguard, "CB"},
        {&Outfield<RightBack>, 1, S::Right, P::rearguard, "RB"},
        {&Outfield<LeftCenterMidfielder>, 3, S::Left, P::halfback, "CM"},
        {&Outfield<Midfielder>, 3, S::Middle, P::halfback, "CM"},
        {&Outfield<RightCenterMidfielder>, 3, S::Right, P::halfback, "CM"},
        {&Outfield<LeftWinger>, 4, S::Left, P::forward, "LW"},
        {&Outfield<CenterForward>, 5, S::Middle, P::forward, "CF"},
        {&Outfield<RightWinger>, 4, S::Right, P::forward, "RW"},
    };
    const Row red[] = {
        {&Keeper, 0, S::Middle, P::goalKeeper, "GK"},
        {&Outfield<LeftCenterBack>, 1, S::Left, P::rearguard, "CB"},
        {&Outfield<CenterBack>, 1, S::Middle, P::rearguard, "CB"},
        {&Outfield<RightCenterBack>, 1, S::Right, P::rearguard, "CB"},
        {&Outfield<LeftBack>, 2, S::Left, P::rearguard, "LWB"},
        {&Outfield<RightBack>, 2, S::Right, P::rearguard, "RWB"},
        {&Outfield<LeftCenterMidfielder>, 3, S::Left, P::halfback, "CM"},
        {&Outfield<Midfielder>, 3, S::Middle, P::halfback, "CM"},
        {&Outfield<RightCenterMidfielder>, 3, S::Right, P::halfback, "CM"},
        {&Outfield<LeftCenterForward>, 5, S::Left, P::forward, "CF"},
        {&Outfield<RightCenterForward>, 5, S::Right, P::forward, "CF"},
    };
    for (const auto& [team, rows, spots] :
         {std::tuple{pitch->GetBlueTeam(), blue, &GameRegion::leftPitchGameStartPos},
          std::tuple{pitch->GetRedTeam(), red, &GameRegion::rightPitchGameStartPos}}) {
        const std::vector<MyPlayerBase*>& members = team->GetMembers();
        // Must stop the test on a mismatch: the rows and spots are indexed by slot below without a
        // bound of their own.
        ASSERT_EQ(members.size(), 11u);
        for (size_t slot = 0; slot < members.size(); ++slot) {
            const MyPlayerBase* member = members[slot];
            const Row& row = rows[slot];
            const AboutStandPositionParameter& stand = member->m_dMyPlayerBaseData.m_pStandPositionParameter;
            // After the whole load each player must still be in his start state with no change
            // behind him.
            EXPECT_TRUE(row.builtAs(member)) << "slot " << slot;
            EXPECT_EQ(stand.zSrcLineIndex, row.line) << "slot " << slot;
            EXPECT_EQ(stand.ZLineIndex, row.line) << "slot " << slot;
            // The line-up has reset each x base for the side's half.
            EXPECT_FLOAT_EQ(stand.xSrcBaseStandPos, stand.xBaseStandPos) << "slot " << slot;
            EXPECT_EQ(stand.m_StandLeftRight, row.side) << "slot " << slot;
            EXPECT_EQ(stand.m_PlayerFourPosition, row.kind) << "slot " << slot;
            EXPECT_EQ(stand.standIndex, static_cast<int>(slot));
            EXPECT_EQ(member->m_dMyPlayerBaseData.m_PlayerInfo.playerStand, row.code) << "slot " << slot;
            EXPECT_EQ(member->Body()->Owner().Name(), "Player" + std::to_string(member->ID()));
            EXPECT_EQ(member->Pos(), (*spots)[slot]) << "slot " << slot;
            const AnimationController* animation = member->Body()->animationCtrl;
            ASSERT_NE(animation, nullptr);
            EXPECT_EQ(animation->currentAnimTypeLayer0, animation_type::Run_idle) << "slot " << slot;
            // Strictly rising numbers also rule out two players of a side with the same one; slot
            // 0 has nobody before it.
            if (slot > 0) {
                EXPECT_GT(member->ID(), members[slot - 1]->ID());
            }
        }
        // Slot 0 is the keeper in both tables; the ball object on his body must start inactive.
        EXPECT_FALSE(members[0]->Body()->bodyBall->ActiveSelf());
    }
}

// Counts steps as well as entries and exits. Owner is MyPlayerBase for a state hosted in the sub
// machine and the role class for a state of the role machine. OnMessage is left as inherited.
template <class Owner>
struct CountingState : State<Owner> {
    void Enter(Owner*) override { ++enters; }
    void Execute(Owner*) override { ++steps; }
    void Exit(Owner*) override { ++exits; }
    int enters = 0, steps = 0, exits = 0;
};

TEST_F(RoleEntityTest, ARoleStateHostsASharedStateInTheSubMachineAndExitsWhateverItMovedOnTo) {
    // Slot 9 of blue's 4-3-3 is the centre forward, as in the table above. After the load he is in
    // his start state, with the line-up state in his sub machine.
    auto* role = dynamic_cast<CenterForward*>(pitch->GetBlueTeam()->GetMembers()[9]);
    ASSERT_NE(role, nullptr);
    CountingState<MyPlayerBase> shared;
    // Hosting enters the state at once, without waiting for the next step.
    role->HostSharedState(&shared);
    EXPECT_EQ(shared.enters, 1);
    role->Update();  // the start state steps the sub machine
    EXPECT_EQ(shared.steps, 1);

    CountingState<CenterForward> next;
    // Changing the role state makes the old one exit whatever the sub machine now holds, here
    // shared and not the state it first hosted itself.
    role->GetFSM()->ChangeState(&next);
    EXPECT_EQ(shared.exits, 1);
    // The exited state stays as the sub machine's current one, so that pointer alone does not tell
    // whether the state is still active.
    EXPECT_EQ(role->m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(), &shared);
    EXPECT_EQ(next.enters, 1);
    // A telegram the family does not map changes nothing and is not answered.
    EXPECT_FALSE(role->HandleMessage(Telegram(0.0f, role->ID(), role->ID(), MessageType::Msg_HasKickedOff)));
    EXPECT_EQ(role->GetFSM()->GetCurrentState(), &next);
}

TEST_F(RoleEntityTest, RefereesStandAtTheirStartSpotsAndBelongToTheBlueSide) {
    const SoccerPitchData& match = pitch->m_dSoccerPitchData;
    struct Row {
        Player* body;
        Vector3 spot;
        float yaw;
    };
    // Each row holds the body from the match data, its spot and the direction it faces in degrees;
    // a turn to the other side reads as 270, not -90.
    for (const Row& row : {Row{match.m_pLeftTopJudger, GameRegion::LeftTopRefereeStartPos, 90.0f},
                           Row{match.m_pRightDownJuder, GameRegion::RightDownRefereeStartPos, 270.0f},
                           Row{match.m_pMainJuder, GameRegion::MainRefereeStartPos, 0.0f}}) {
        const MyPlayerBase* referee = row.body->m_player;
        EXPECT_TRUE(Official(referee));
        EXPECT_EQ(referee->Team(), pitch->GetBlueTeam());
        EXPECT_EQ(referee->GetParent(), static_cast<TelegramTeam*>(pitch->GetBlueTeam()));
        EXPECT_EQ(row.body->Pos(), row.spot);
        EXPECT_NEAR(row.body->Owner().GetTransform().EulerAngles().y, row.yaw, 1e-3f);
        // Unlike a footballer, a referee has no sub machine, so code that goes over all roles must
        // test the pointer.
        EXPECT_EQ(referee->m_dMyPlayerBaseData.m_pSubMathchine, nullptr);
    }
}

}  // namespace
