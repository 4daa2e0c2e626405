// The outfield role class: construction in the start state, telegrams and steps through the role
// machine, the stand rule, the x-base reset and the replay snapshot of the role machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/match/framework/Telegram.h"
#include "game/player/Player.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/defmid/DefendingMidfieldRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/roles/RoleFixture.h"

namespace {

using engine::Vector3;

// A role state that counts its entries and exits, keeps the type of each telegram it is given, and
// replies with the answer fixed at construction, so a test decides whether the machine passes the
// telegram on.
template <class Role>
struct CountingState : State<Role> {
    explicit CountingState(bool answer = false) : answer(answer) {}
    void Enter(Role*) override { ++enters; }
    void Exit(Role*) override { ++exits; }
    bool OnMessage(Role*, const Telegram& telegram) override {
        received.push_back(telegram.msg);
        return answer;
    }
    bool answer;
    int enters = 0;
    int exits = 0;
    std::vector<MessageType> received;
};

using OutfieldRoleTest = RoleTest;

TEST_F(OutfieldRoleTest, ANewRoleStandsInItsStartStateEnteredOnceUnderItsGlobalState) {
    CountingState<CenterBack> start;
    Player* body = engine::Scene::CreateObject("body")->Add<Player>();
    // The constructor is called directly instead of through CreateRoleEntity, because it takes the
    // start state as an argument and so accepts a counting one.
    const CenterBack back(kUserTeam * 100 + 4, pitch->GetBlueTeam(), &start, body, PlayerRole::center_back, 4, 1,
                          GameRegion::standMiddle, StandLeftOrRight::Middle, PlayerCustom{},
                          PlayerFourPosition::rearguard, "CB");
    EXPECT_EQ(back.GetFSM()->GetCurrentState(), &start);
    // Previous and current are the same until the first change, so the previous state of a new
    // role is not null.
    EXPECT_EQ(back.GetFSM()->GetPreState(), &start);
    EXPECT_EQ(back.GetFSM()->GetGlobalState(), OutfieldRoleStates::GlobalPlayerState<CenterBack>::GetInstance());
    EXPECT_EQ(start.enters, 1);
    EXPECT_EQ(start.exits, 0);
    EXPECT_EQ(back.Body(), body);
    EXPECT_EQ(back.Role(), PlayerRole::center_back);
    // The x base stays as given, unsigned, and no reset has been kept.
    EXPECT_FLOAT_EQ(Stand(back).xBaseStandPos, 0.0f);
    EXPECT_FLOAT_EQ(Stand(back).xSrcBaseStandPos, 0.0f);

    // Every outfield footballer of a side takes corners with his left foot and shoots with his right.
    for (const MyPlayerBase* member : pitch->GetRedTeam()->GetMembers()) {
        if (member->Role() == PlayerRole::goal_keeper) continue;
        EXPECT_EQ(member->m_dMyPlayerBaseData.m_pPlayerCustom.CornerFoot, WitchSide::left);
        EXPECT_EQ(member->m_dMyPlayerBaseData.m_pPlayerCustom.GoalFoot, WitchSide::right);
    }
}

TEST_F(OutfieldRoleTest, ATelegramTheCurrentStateAnswersNeverReachesTheGlobalState) {
    std::unique_ptr<MyPlayerBase> built = Build(PlayerRole::center_back, pitch->GetRedTeam());
    auto& back = dynamic_cast<CenterBack&>(*built);
    // The global state refuses in both rounds, so the result of HandleMessage is the current
    // state's answer alone. With true the global list stays empty; with false it gets the one
    // telegram.
    for (const bool answered : {true, false}) {
        CountingState<CenterBack> current(answered);
        CountingState<CenterBack> global(false);
        back.GetFSM()->SetCurrentState(&current);
        back.GetFSM()->SetGlobalState(&global);
        EXPECT_EQ(back.HandleMessage(Telegram(0.0f, 0, back.ID(), MessageType::Msg_Wait)), answered);
        EXPECT_EQ(current.received.size(), 1u);
        EXPECT_EQ(global.received.size(), answered ? 0u : 1u);
    }
}

TEST_F(OutfieldRoleTest, TheStandPointIsTheLinePointPlusTheRunOffsetAndBeforeAResetTheGivenXBase) {
    for (const PlayerRole role : {PlayerRole::center_back, PlayerRole::defending_midfielder}) {
        std::unique_ptr<MyPlayerBase> player = Build(role, pitch->GetBlueTeam());
        AboutStandPositionParameter& stand = player->m_dMyPlayerBaseData.m_pStandPositionParameter;
        // The line's z is set by hand, so the expected points follow from these numbers and not
        // from the formation.
        pitch->GetBlueTeam()->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(stand.ZLineIndex)] = -20.0f;
        // The y already in the stand point is kept and the offset's y is added to it: 0.5 + 0
        // here, then 0.5 + 0.25 = 0.75 after the second call.
        stand.runDestination.y = 0.5f;
        player->SetAttackRightStandPos();
        EXPECT_EQ(stand.runDestination, (Vector3{0.0f, 0.5f, -20.0f}));
        stand.runOffset = {1.0f, 0.25f, -2.0f};
        player->SetDefendLeftStandPos();
        // The x base is 0 for both roles, so x is 0 + 1 = 1, and z is -20 - 2 = -22. Attack right
        // and defend left go by the same sum.
        EXPECT_EQ(stand.runDestination, (Vector3{1.0f, 0.75f, -22.0f}));
    }
}

// A restored snapshot gives the role machine back the state it saved, with no Exit or Enter and
// without its previous state; a snapshot without a machine leaves the role without one.
template <class Role>
void ExpectTheSnapshotPutsTheSavedRoleStateBack(Role& role) {
    CountingState<Role> saved;
    CountingState<Role> later;
    CountingState<Role> latest;
    StateMachine<Role>& machine = *role.GetFSM();
    // The changes run start, saved, later, latest. The snapshot is taken at saved, so afterwards
    // the machine has moved two states on and its previous state is later.
    machine.ChangeState(&saved);
    const MyPlayerBaseData snapshot = role.m_dMyPlayerBaseData.Snapshot();
    machine.ChangeState(&later);
    machine.ChangeState(&latest);
    role.m_dMyPlayerBaseData = snapshot;
    role.m_dMyPlayerBaseData.ResumeStateAndStaticData();
    // The restore works on the same machine object, so a pointer taken before it stays valid.
    EXPECT_EQ(role.GetFSM(), &machine);
    EXPECT_EQ(machine.GetCurrentState(), &saved);
    // Previous is still later, set by the change to latest; a restore through ChangeState would
    // have made it latest.
    EXPECT_EQ(machine.GetPreState(), &later);
    // The one entry is from the ChangeState above; a second would mean the restore had entered the
    // state again.
    EXPECT_EQ(saved.enters, 1);
    EXPECT_EQ(latest.exits, 0);

    MyPlayerBaseData none = snapshot;
    none.m_pStateMachine.reset();
    role.m_dMyPlayerBaseData = none;
    role.ReadCurrentStateAndMachine();
    EXPECT_EQ(role.GetFSM(), nullptr);
    // Update has to cope without a machine, and a telegram is then left unanswered.
    role.Update();
    EXPECT_FALSE(role.HandleMessage(Telegram(0.0f, 0, role.ID(), MessageType::Msg_Wait)));
}

TEST_F(OutfieldRoleTest, TheSnapshotPutsTheSavedRoleStateBackWithoutExitOrEnter) {
    std::unique_ptr<MyPlayerBase> midfielder = Build(PlayerRole::defending_midfielder, pitch->GetRedTeam());
    ExpectTheSnapshotPutsTheSavedRoleStateBack(dynamic_cast<DefendingMidfielder&>(*midfielder));
    std::unique_ptr<MyPlayerBase> central = Build(PlayerRole::right_center_midfielder, pitch->GetBlueTeam());
    ExpectTheSnapshotPutsTheSavedRoleStateBack(dynamic_cast<RightCenterMidfielder&>(*central));
    std::unique_ptr<MyPlayerBase> forward = Build(PlayerRole::center_forward, pitch->GetRedTeam());
    ExpectTheSnapshotPutsTheSavedRoleStateBack(dynamic_cast<CenterForward&>(*forward));
}

}  // namespace
