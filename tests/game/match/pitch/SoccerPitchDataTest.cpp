/*
 * Checks what the snapshots of the pitch record and the pitch entity's record carry over, and what
 * resuming the latter does to a state machine. It works on bare records and a machine without an
 * owner, so no match is loaded.
 */
#include <gtest/gtest.h>

#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/pitch/SoccerPitchEntityData.h"
#include "game/match/pitch/SoccerPitchStates.h"

namespace {

TEST(SoccerPitchDataTest, ASnapshotOfThePitchRecordLeavesOutTheHalfTimeAdvertFlag) {
    SoccerPitchData live;
    live.HasShowGamePauseAds = true;
    live.gameTimeControl.WasteTimeSumTimes = 4;
    const SoccerPitchData snapshot = live.Snapshot();
    EXPECT_FALSE(snapshot.HasShowGamePauseAds);
    EXPECT_EQ(snapshot.gameTimeControl.WasteTimeSumTimes, 4);
}

// A state that notes its Enter and Exit.
class Noting : public SingletonState<Noting, SoccerPitchEntity> {
public:
    int calls = 0;
    void Enter(SoccerPitchEntity*) override { ++calls; }
    void Exit(SoccerPitchEntity*) override { ++calls; }
};

TEST(SoccerPitchDataTest, APitchEntitySnapshotPutsItsPhaseBackWithoutExitOrEnter) {
    StateMachine<SoccerPitchEntity> machine(nullptr);
    machine.SetCurrentState(Noting::GetInstance());
    SoccerPitchEntityData live;
    live.m_pStateMachine = &machine;
    live.tutorialParameter.HasTouchRock = true;
    // Taken while the machine stands in Noting; that is the state the resume must bring back.
    const SoccerPitchEntityData snapshot = live.Snapshot();
    EXPECT_FALSE(snapshot.tutorialParameter.HasTouchRock);
    machine.SetCurrentState(SoccerPitchStates::GamePause::GetInstance());
    // Cleared after the switch to GamePause, so that only calls made by the resume are counted.
    Noting::GetInstance()->calls = 0;
    snapshot.ResumeStateAndStaticData();
    EXPECT_EQ(machine.GetCurrentState(), Noting::GetInstance());
    EXPECT_EQ(Noting::GetInstance()->calls, 0);
}

}  // namespace
