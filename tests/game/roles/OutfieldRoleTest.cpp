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
#include "game/roles/midfield/MidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/roles/RoleFixture.h"

namespace {

using engine::Vector3;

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
    const CenterBack back(kUserTeam * 100 + 4, pitch->GetBlueTeam(), &start, body, PlayerRole::center_back, 4, 1,
                          GameRegion::standMiddle, StandLeftOrRight::Middle, PlayerCustom{},
                          PlayerFourPosition::rearguard, "CB");
    EXPECT_EQ(back.GetFSM()->GetCurrentState(), &start);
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

// Until their own rows exist the midfield and attacking roles reset by a stand-in: the middle ones
// to 1.5 m on the +x side while their side defends the left half and on the -x side for the right
// half, the others to their construction x base signed by flank, phase or not.
TEST_F(OutfieldRoleTest, TheInterimResetSignsTheXBaseByHalfAndPutsTheLineAndOffsetBack) {
    struct Case {
        PlayerRole role;
        float leftHalfX;
        float rightHalfX;
    };
    const float midfield = GameRegion::midfielderStandEdge;
    const float wing = GameRegion::wingerStandEdge;
    for (const Case& c : {Case{PlayerRole::midfielder, 1.5f, -1.5f},
                          Case{PlayerRole::left_midfielder, -midfield, midfield},
                          Case{PlayerRole::right_winger, wing, -wing}}) {
        for (const auto& [team, x] : {std::pair{pitch->GetBlueTeam(), c.leftHalfX},
                                      std::pair{pitch->GetRedTeam(), c.rightHalfX}}) {
            for (const bool attacking : {true, false}) {
                std::unique_ptr<MyPlayerBase> player = Build(c.role, team);
                AboutStandPositionParameter& stand = player->m_dMyPlayerBaseData.m_pStandPositionParameter;
                const int ownLine = stand.zSrcLineIndex;
                stand.ZLineIndex = 4;
                stand.runOffset = {2.0f, 0.0f, 1.0f};
                stand.runDestination.y = 0.25f;
                player->ResetXBaseAndZBaseStandPos(attacking);
                const std::string at = "role " + std::to_string(static_cast<int>(c.role)) + " " + team->Name();
                EXPECT_FLOAT_EQ(stand.xBaseStandPos, x) << at;
                EXPECT_FLOAT_EQ(stand.xSrcBaseStandPos, x) << at;
                EXPECT_EQ(stand.ZLineIndex, ownLine) << at;
                EXPECT_EQ(stand.runOffset, Vector3::zero()) << at;

                team->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(ownLine)] = -30.0f;
                using Op = void (MyPlayerBase::*)();
                for (const Op op : {&MyPlayerBase::SetDefendLeftStandPos, &MyPlayerBase::SetDefendRightStandPos,
                                    &MyPlayerBase::SetAttackLeftStandPos, &MyPlayerBase::SetAttackRightStandPos}) {
                    stand.runDestination = {9.0f, 0.25f, 9.0f};
                    (player.get()->*op)();
                    EXPECT_EQ(stand.runDestination, (Vector3{x, 0.25f, -30.0f})) << at;
                }
            }
        }
    }
}

TEST_F(OutfieldRoleTest, TheStandPointIsTheLinePointPlusTheRunOffsetAndBeforeAResetTheGivenXBase) {
    for (const PlayerRole role : {PlayerRole::center_back, PlayerRole::defending_midfielder}) {
        std::unique_ptr<MyPlayerBase> player = Build(role, pitch->GetBlueTeam());
        AboutStandPositionParameter& stand = player->m_dMyPlayerBaseData.m_pStandPositionParameter;
        pitch->GetBlueTeam()->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(stand.ZLineIndex)] = -20.0f;
        stand.runDestination.y = 0.5f;
        player->SetAttackRightStandPos();
        EXPECT_EQ(stand.runDestination, (Vector3{0.0f, 0.5f, -20.0f}));
        stand.runOffset = {1.0f, 0.25f, -2.0f};
        player->SetDefendLeftStandPos();
        EXPECT_EQ(stand.runDestination, (Vector3{1.0f, 0.75f, -22.0f}));
    }
}

// A restored snapshot gives the role machine back the state it saved, with no Exit or Enter and
// without its previous state; a snapshot without a machine leaves the role without one.
TEST_F(OutfieldRoleTest, TheSnapshotPutsTheSavedRoleStateBackWithoutExitOrEnter) {
    std::unique_ptr<MyPlayerBase> built = Build(PlayerRole::defending_midfielder, pitch->GetRedTeam());
    auto& midfielder = dynamic_cast<DefendingMidfielder&>(*built);
    CountingState<DefendingMidfielder> saved;
    CountingState<DefendingMidfielder> later;
    CountingState<DefendingMidfielder> latest;
    StateMachine<DefendingMidfielder>& machine = *midfielder.GetFSM();
    machine.ChangeState(&saved);
    const MyPlayerBaseData snapshot = midfielder.m_dMyPlayerBaseData.Snapshot();
    machine.ChangeState(&later);
    machine.ChangeState(&latest);
    midfielder.m_dMyPlayerBaseData = snapshot;
    midfielder.m_dMyPlayerBaseData.ResumeStateAndStaticData();
    EXPECT_EQ(midfielder.GetFSM(), &machine);
    EXPECT_EQ(machine.GetCurrentState(), &saved);
    EXPECT_EQ(machine.GetPreState(), &later);
    EXPECT_EQ(saved.enters, 1);
    EXPECT_EQ(latest.exits, 0);

    MyPlayerBaseData none = snapshot;
    none.m_pStateMachine.reset();
    midfielder.m_dMyPlayerBaseData = none;
    midfielder.ReadCurrentStateAndMachine();
    EXPECT_EQ(midfielder.GetFSM(), nullptr);
    midfielder.Update();
    EXPECT_FALSE(midfielder.HandleMessage(Telegram(0.0f, 0, midfielder.ID(), MessageType::Msg_Wait)));
}

}  // namespace
