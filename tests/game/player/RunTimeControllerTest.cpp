// The sprint stamina: a sprint spends the budget, rests refill it, and a spent budget lowers the
// sprint until the body has rested long enough.
#include <gtest/gtest.h>

#include "game/match/pitch/MatchState.h"
#include "game/player/RunTimeController.h"
#include "tests/game/player/BodyFixture.h"

namespace {

using S = SpeedType;

// Drives the stamina directly with chosen speed kinds and durations, apart from the last test,
// which lets the body run in steps.
class RunTimeControllerTest : public BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        body = &Blue(5);
    }
    // A grade-0 player's stamina: 4 s of sprint, 4 s of rest to refill, 1 s given back per second.
    RunTimeController GradeZero() { return RunTimeController(body, 4.0f, 4.0f, 1.0f); }
    // The speed kind is set again before the update because UpdateTime reads it and may itself
    // lower it when the budget runs out.
    void Run(RunTimeController& stamina, S type, float seconds) {
        body->m_dPlayerData.steering->m_dMySteeringBehaviorsData.m_pCurrentSpeedType = type;
        stamina.UpdateTime(seconds);
    }
    S SpeedKind() const { return body->m_dPlayerData.steering->m_dMySteeringBehaviorsData.m_pCurrentSpeedType; }

    Player* body = nullptr;
};

TEST_F(RunTimeControllerTest, AGradeZeroSprintTiresAfterFourSecondsAndRecoversAfterFourOfRest) {
    RunTimeController stamina = GradeZero();
    // Seven halves make 3.5 s and leave the sprint allowed; the eighth reaches 4 s exactly, and
    // that is already spent. The same update lowers the speed kind.
    for (int half = 1; half < 8; ++half) {
        Run(stamina, S::MaxSpeedRunWithoutBall, 0.5f);
        EXPECT_TRUE(stamina.CanMaxRunning()) << half;
    }
    Run(stamina, S::MaxSpeedRunWithoutBall, 0.5f);
    EXPECT_FALSE(stamina.CanMaxRunning());
    EXPECT_EQ(SpeedKind(), S::SlowSpeedRunWithoutBall);
    EXPECT_FLOAT_EQ(stamina.m_dCurrentRestTime, 0.0f);
    // After 3.5 s of rest the sprint is still barred although most of the used time has been given
    // back. The full 4 s are needed, and standing and walking both count toward them.
    Run(stamina, S::Null, 3.5f);
    EXPECT_FALSE(stamina.CanMaxRunning());
    Run(stamina, S::Walk, 0.5f);
    EXPECT_TRUE(stamina.CanMaxRunning());
    EXPECT_FLOAT_EQ(stamina.m_dMaxCurrentRuntime, 0.0f);
}

TEST_F(RunTimeControllerTest, RestsAddUpSoTheUsedTimeIsClearedAlthoughTheBudgetWasNeverSpent) {
    RunTimeController stamina = GradeZero();
    Run(stamina, S::MaxSpeedRunWithoutBall, 3.0f);
    // A slow run without the ball is a rest: two seconds bring the used time from 3 to 1 and the
    // rest counter to 2.1. The sprint that follows does not reset that counter.
    Run(stamina, S::SlowSpeedRunWithoutBall, 2.0f);
    EXPECT_FLOAT_EQ(stamina.m_dMaxCurrentRuntime, 1.0f);
    EXPECT_FLOAT_EQ(stamina.m_dCurrentRestTime, 2.1f);
    Run(stamina, S::MaxSpeedRunWithBall, 2.0f);
    EXPECT_FLOAT_EQ(stamina.m_dMaxCurrentRuntime, 3.0f);
    EXPECT_FLOAT_EQ(stamina.m_dCurrentRestTime, 2.1f);
    // The counter comes to 2.1 + 1.85 = 3.95, just under 4, so the used time only falls from 3 to
    // 1.15. The next 0.1 s passes 4 and clears both counters at once, where giving back alone
    // would leave 1.05.
    Run(stamina, S::Null, 1.85f);
    EXPECT_NEAR(stamina.m_dMaxCurrentRuntime, 1.15f, 1e-5f);
    Run(stamina, S::Null, 0.1f);
    EXPECT_FLOAT_EQ(stamina.m_dMaxCurrentRuntime, 0.0f);
    EXPECT_FLOAT_EQ(stamina.m_dCurrentRestTime, 0.0f);
    EXPECT_TRUE(stamina.CanMaxRunning());
}

TEST_F(RunTimeControllerTest, ASlowDribbleNeitherSpendsNorRefills) {
    RunTimeController stamina = GradeZero();
    Run(stamina, S::MaxSpeedRunWithBall, 4.0f);
    EXPECT_EQ(SpeedKind(), S::SlowSpeedRunWithBall);
    // Even ten seconds of slow dribbling leave both counters alone, so a tired player who keeps
    // the ball at his feet does not recover.
    Run(stamina, S::SlowSpeedRunWithBall, 10.0f);
    EXPECT_FALSE(stamina.CanMaxRunning());
    EXPECT_FLOAT_EQ(stamina.m_dMaxCurrentRuntime, 4.0f);
    EXPECT_FLOAT_EQ(stamina.m_dCurrentRestTime, 0.0f);
}

TEST_F(RunTimeControllerTest, TheUsersSprintDropsToTheSlowSpeedInTheStepItsBudgetIsSpent) {
    ClearThePitchBut({body});
    body->SetIsControlled();
    MatchState::Current().player.rockPara.isRocking = true;
    MatchState::Current().player.rockPara.rockOut = true;
    const float budget = body->m_dPlayerData.m_pTimeController->m_dMaxCanRuntime;
    const float slowRun = body->m_dPlayerData.steering->m_dMySteeringBehaviorsData.m_dSlowSpeedRunWithoutBall;
    int sprintSteps = 0;
    // The cap ends the loop if the budget is never spent.
    while (body->m_dPlayerData.m_pTimeController->CanMaxRunning() && sprintSteps < 200) {
        Step(*body);
        ++sprintSteps;
        // Asked again after the step, because the step that spends the budget has already lowered
        // the speed kind.
        if (body->m_dPlayerData.m_pTimeController->CanMaxRunning()) {
            EXPECT_EQ(SpeedKind(), S::MaxSpeedRunWithoutBall);
        }
    }
    // The first step rests (the joystick run asks for the sprint only in its move).
    EXPECT_NEAR(sprintSteps * kStep, budget + kStep, kStep + 1e-4f);
    EXPECT_EQ(SpeedKind(), S::SlowSpeedRunWithoutBall);
    // The stick is still pushed out fully, yet these five steps are too short a rest to allow the
    // sprint again.
    Step(*body, 5);
    EXPECT_EQ(SpeedKind(), S::SlowSpeedRunWithoutBall);
    EXPECT_FLOAT_EQ(body->GetCurrentSpeed(), slowRun);
}

}  // namespace
