#include <gtest/gtest.h>

#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/pitch/SoccerPitchEntityData.h"
#include "game/match/pitch/SoccerPitchStates.h"

namespace {

TEST(SoccerPitchDataTest, ANewRecordStartsTheLogicClockAndASnapshotKeepsTheClassWideValues) {
    SoccerPitchData::LogicTime = 99.0f;
    SoccerPitchData live;
    EXPECT_FLOAT_EQ(SoccerPitchData::LogicTime, 0.0f);
    SoccerPitchData::LogicTime = 12.5f;
    SoccerPitchData::lastTouchTheSoccerTeam = team_color::red;
    SoccerPitchData::pitchCurrentState = pitch_state::GamePlaying;
    SoccerPitchData::soccerServePos = {3.0f, 0.0f, -20.5f};
    SoccerPitchData::soccerServeTeam = team_color::red;
    live.HasShowGamePauseAds = true;
    live.gameTimeControl.WasteTimeSumTimes = 4;
    const SoccerPitchData snapshot = live.Snapshot();
    EXPECT_FALSE(snapshot.HasShowGamePauseAds);
    EXPECT_EQ(snapshot.gameTimeControl.WasteTimeSumTimes, 4);

    SoccerPitchData::LogicTime = 30.0f;
    SoccerPitchData::lastTouchTheSoccerTeam = team_color::blue;
    SoccerPitchData::pitchCurrentState = pitch_state::GameBallKickOut;
    SoccerPitchData::soccerServePos = {};
    SoccerPitchData::soccerServeTeam = team_color::blue;
    snapshot.ResumeStateAndStaticData();
    EXPECT_FLOAT_EQ(SoccerPitchData::LogicTime, 12.5f);
    EXPECT_EQ(SoccerPitchData::lastTouchTheSoccerTeam, team_color::red);
    EXPECT_EQ(SoccerPitchData::pitchCurrentState, pitch_state::GamePlaying);
    EXPECT_EQ(SoccerPitchData::soccerServePos, engine::Vector3(3.0f, 0.0f, -20.5f));
    EXPECT_EQ(SoccerPitchData::soccerServeTeam, team_color::red);
    SoccerPitchData::soccerServePos = {};
    SoccerPitchData::soccerServeTeam = team_color::blue;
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
    const SoccerPitchEntityData snapshot = live.Snapshot();
    EXPECT_FALSE(snapshot.tutorialParameter.HasTouchRock);
    machine.SetCurrentState(SoccerPitchStates::GamePause::GetInstance());
    Noting::GetInstance()->calls = 0;
    snapshot.ResumeStateAndStaticData();
    EXPECT_EQ(machine.GetCurrentState(), Noting::GetInstance());
    EXPECT_EQ(Noting::GetInstance()->calls, 0);
}

}  // namespace
