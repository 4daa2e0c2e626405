/*
 * Checks that a player's record can be saved, changed by further play and put back. A snapshot
 * copies the values and timers but shares the state machines, remembering which state each was in.
 * Restoring takes two steps in order: assign the snapshot to the live record, then call
 * ResumeStateAndStaticData, which sets the machines back to those states without running Exit or
 * Enter. Records without a machine are covered too, both for the shared sub-machine and for the
 * role's own.
 */
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBaseData.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/core/Scene.h"
#include "game/behaviours/common/GameStartStates.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "tests/game/match/framework/ProbeStates.h"
#include "tests/game/player/PlayerAgentFixture.h"

namespace {

class MyPlayerBaseDataTest : public PlayerAgentTest {
protected:
    // Blue slot 5 of the 4-3-3: the left centre midfielder, built in his start state.
    LeftCenterMidfielder& Midfielder() const {
        auto* role = dynamic_cast<LeftCenterMidfielder*>(&BlueMember(5));
        // ASSERT_NE can't be used here because it returns without a value, which a function
        // returning a reference doesn't allow.
        EXPECT_NE(role, nullptr);
        return *role;
    }
};

TEST_F(MyPlayerBaseDataTest, ASnapshotRestoresTheRecordAndEveryMachinesStateWithoutExitOrEnter) {
    LeftCenterMidfielder& player = Midfielder();
    MyPlayerBaseData& live = player.m_dMyPlayerBaseData;
    StateMachine<LeftCenterMidfielder>* roleMachine = player.GetFSM();
    StateMachine<MyPlayerBase>* subMachine = live.m_pSubMathchine.get();
    ASSERT_NE(subMachine, nullptr);
    State<LeftCenterMidfielder>* startState = LeftCenterMidfielderStates::GameStartState::GetInstance();
    live.isServer = true;
    live.runTime = 1.5f;
    live.m_dPlayerDefendPara.BestDefendDistance = 4.0f;
    live.receiver = &BlueMember(7);

    const MyPlayerBaseData snapshot = live.Snapshot();
    EXPECT_EQ(snapshot.m_pSubMathchine.get(), subMachine);
    EXPECT_EQ(snapshot.m_dSubCurrentState, GameStartStates::GameStartStandIdle::GetInstance());
    // The role's machine is stored as std::any, and any_cast needs the exact type that was put in;
    // another pointer type would throw.
    EXPECT_EQ(std::any_cast<std::shared_ptr<StateMachine<LeftCenterMidfielder>>>(snapshot.m_pStateMachine).get(),
              roleMachine);
    EXPECT_EQ(std::any_cast<State<LeftCenterMidfielder>*>(snapshot.m_dCurrentState), startState);
    EXPECT_EQ(snapshot.receiver, &BlueMember(7));
    EXPECT_EQ(snapshot.ball, pitch->Ball());

    // Play on: both machines move to other states, the record's values, owned records and
    // timers change.
    CountingState<LeftCenterMidfielder> laterRoleState;
    CountingState<MyPlayerBase> laterSharedState;
    roleMachine->ChangeState(&laterRoleState);
    subMachine->ChangeState(&laterSharedState);
    live.isServer = false;
    live.runTime = 9.0f;
    live.m_dPlayerDefendPara.BestDefendDistance = 8.0f;
    live.updateTimeCommonState.ResetPeriodTime(2.0f);
    // The live timer was reset to 2 s, so 5 s later it has run out. The snapshot's timer is its
    // own and hasn't.
    MatchState::Current().clock.LogicTime += 5.0f;
    EXPECT_TRUE(live.updateTimeCommonState.IsTimeEnd());
    EXPECT_FALSE(snapshot.updateTimeCommonState.IsTimeEnd());
    EXPECT_FLOAT_EQ(snapshot.m_dPlayerDefendPara.BestDefendDistance, 4.0f);

    // The assignment must come first, because resuming reads the remembered states from the record
    // it is called on.
    live = snapshot;
    live.ResumeStateAndStaticData();
    EXPECT_EQ(player.GetFSM(), roleMachine);
    EXPECT_EQ(roleMachine->GetCurrentState(), startState);
    EXPECT_EQ(subMachine->GetCurrentState(), GameStartStates::GameStartStandIdle::GetInstance());
    // The one enter comes from ChangeState above. No exit shows that resuming swapped the state
    // without telling the old one.
    EXPECT_EQ(laterRoleState.enters, 1);
    EXPECT_EQ(laterRoleState.exits, 0);
    EXPECT_EQ(laterSharedState.enters, 1);
    EXPECT_EQ(laterSharedState.exits, 0);
    EXPECT_TRUE(live.isServer);
    EXPECT_FLOAT_EQ(live.runTime, 1.5f);
    EXPECT_FALSE(live.updateTimeCommonState.IsTimeEnd());

    // The record holds the snapshot's own copies: changing the restored record leaves the
    // snapshot as it was.
    live.m_dPlayerDefendPara.BestDefendDistance = 1.0f;
    EXPECT_FLOAT_EQ(snapshot.m_dPlayerDefendPara.BestDefendDistance, 4.0f);
}

TEST_F(MyPlayerBaseDataTest, ASnapshotTakenBeforeAnyHostingRestoresNoSubMachine) {
    Player* body = engine::Scene::CreateObject("plain")->Add<Player>();
    MyPlayerBase plain(0, body, &Blue(), PlayerRole::midfielder, 3, 3, 0.0f, StandLeftOrRight::Middle, PlayerCustom{},
                       PlayerFourPosition::halfback, "CM");
    // The body outlives this local player, so the link is cut again at the end of the test.
    body->m_player = &plain;
    const MyPlayerBaseData snapshot = plain.m_dMyPlayerBaseData.Snapshot();
    EXPECT_EQ(snapshot.m_pSubMathchine, nullptr);
    EXPECT_FALSE(snapshot.m_pStateMachine.has_value());

    CountingState<MyPlayerBase> shared;
    // Hosting a state creates the sub-machine, which the snapshot taken earlier doesn't have.
    // Restoring therefore removes it, and the hosted state gets no Exit.
    plain.HostSharedState(&shared);
    ASSERT_NE(plain.m_dMyPlayerBaseData.m_pSubMathchine, nullptr);
    plain.m_dMyPlayerBaseData = snapshot;
    plain.m_dMyPlayerBaseData.ResumeStateAndStaticData();
    EXPECT_EQ(plain.m_dMyPlayerBaseData.m_pSubMathchine, nullptr);
    EXPECT_EQ(shared.exits, 0);
    body->m_player = nullptr;
}

TEST_F(MyPlayerBaseDataTest, ARoleReadingASnapshotWithoutAMachineKeepsNoneAndStandsStill) {
    LeftCenterMidfielder& player = Midfielder();
    MyPlayerBaseData snapshot = player.m_dMyPlayerBaseData.Snapshot();
    // Emptying the std::any makes the snapshot look like one from a player without a role machine.
    snapshot.m_pStateMachine.reset();
    player.m_dMyPlayerBaseData = snapshot;
    player.m_dMyPlayerBaseData.ResumeStateAndStaticData();
    EXPECT_EQ(player.GetFSM(), nullptr);
    // Without a machine, Update must simply return and a message must be reported as not handled.
    player.Update();
    EXPECT_FALSE(player.HandleMessage(Telegram(0.0f, player.ID(), player.ID(), MessageType::Msg_Wait)));
}

}  // namespace
