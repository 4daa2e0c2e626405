#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsCollider.h"
#include "game/control/input/InputEntity.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerModel.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;

// An input state that counts the input entity's per-frame updates.
class CountingInput : public SingletonState<CountingInput, InputEntity> {
public:
    int updates = 0;
    void Execute(InputEntity*) override { ++updates; }
};

class StepLoopTest : public MatchTest {
protected:
    void Start(float frameLength) {
        StartLoop(frameLength);
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }
    SoccerPitchData& Match() { return pitch->m_dSoccerPitchData; }

    SoccerPitch* pitch = nullptr;
};

TEST_F(StepLoopTest, ShortFramesCarryTheirTimeAndStepOnlyOnceItExceedsAStep) {
    Start(0.016f);
    Player* runner = pitch->GetBlueTeam()->GetMembers()[7]->Body();
    // He stands where he is instead of walking on, so only the drawing offset moves him.
    MessageDispatcher::GetInstance()->DispatchMsg(0, runner->m_player->ID(), MessageType::Msg_GameOver);
    const Vector3 logic = runner->Pos();
    runner->SetVelocity({2.0f, 0.0f, -1.0f});
    int steps = 0;
    for (int frame = 0; frame < 25; ++frame) {
        const float carried = Match().executionTime;
        const float logicTime = MatchState::Current().clock.LogicTime;
        loop->RunFrame();
        const int expected = carried + 0.016f > 0.04f ? 1 : 0;
        ASSERT_EQ(Match().loops, expected) << "frame " << frame;
        EXPECT_NEAR(MatchState::Current().clock.LogicTime - logicTime, 0.04f * expected, 1e-5f);
        EXPECT_NEAR(Match().executionTime, carried + 0.016f - 0.04f * expected, 1e-5f);
        // Drawn ahead of the logic position by the carried time.
        EXPECT_EQ(Match().blueTeamPlayersPos[7], logic);
        EXPECT_NEAR(runner->Pos().x, logic.x + 2.0f * Match().executionTime, 1e-5f);
        EXPECT_NEAR(runner->Pos().z, logic.z - Match().executionTime, 1e-5f);
        steps += Match().loops;
    }
    // Two frames in five step: 0.4 s of frames make about ten steps.
    EXPECT_NEAR(steps, 10, 1);
}

// Only a frame that was drawn leaves positions to put back: the first frame nobody looks at
// after one still puts the bodies back before its logic, and from then on they stay on their
// logic positions.
TEST_F(StepLoopTest, BodiesDrawnAheadAreBackOnTheirLogicPositionsOnceNobodyLooks) {
    Start(0.016f);
    Player* runner = pitch->GetBlueTeam()->GetMembers()[7]->Body();
    MessageDispatcher::GetInstance()->DispatchMsg(0, runner->m_player->ID(), MessageType::Msg_GameOver);
    const Vector3 logic = runner->Pos();
    runner->SetVelocity({2.0f, 0.0f, -1.0f});
    for (int frame = 0; frame < 2; ++frame) loop->RunFrame();
    ASSERT_GT(Match().executionTime, 0.0f);
    ASSERT_NE(runner->Pos(), logic);
    backend->SetFramesSeen(false);
    for (int frame = 0; frame < 6; ++frame) {
        loop->RunFrame();
        ASSERT_EQ(runner->Pos(), logic) << "frame " << frame;
        EXPECT_EQ(Match().blueTeamPlayersPos[7], logic);
    }
}

// Frames longer than the cap's steps play in slow motion, and at most one step of time is
// carried into the next frame, so the bodies are never drawn more than one step ahead.
TEST_F(StepLoopTest, FramesTooLongForTheStepCapPlayInSlowMotionCarryingAtMostOneStep) {
    const struct {
        float frame;
        int cap;
    } cases[] = {{0.2f, 2}, {0.25f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        Start(c.frame);
        SoccerPitchData::Max_Frame_Skip = c.cap;
        for (int frame = 0; frame < 40; ++frame) {
            const float logicTime = MatchState::Current().clock.LogicTime;
            loop->RunFrame();
            ASSERT_EQ(Match().loops, c.cap) << "frame " << frame;
            EXPECT_NEAR(MatchState::Current().clock.LogicTime - logicTime, 0.04f * c.cap, 1e-4f);
            EXPECT_LE(Match().executionTime, 0.04f);
            EXPECT_LE(pitch->interpolation, 0.04f);
        }
    }
}

TEST_F(StepLoopTest, WithReplaysOffEachFrameRunsOneStepOfItsOwnLength) {
    SoccerPitch::enablePlayingBack = false;
    SoccerPitchData::Max_Frame_Skip = 1;
    Start(0.05f);
    loop->RunFrame();
    EXPECT_EQ(Match().loops, 1);
    EXPECT_FLOAT_EQ(MatchState::Current().pitch.updateTime, 0.05f);
    EXPECT_NEAR(MatchState::Current().clock.LogicTime, 0.05f, 1e-6f);

    Start(0.0008f);
    loop->RunFrame();
    EXPECT_EQ(Match().loops, 0);
    EXPECT_FLOAT_EQ(MatchState::Current().clock.LogicTime, 0.0f);
}

// A frame's physics steps come before its logic: they meet a footballer where the logic has him,
// not where the last frame drew him ahead, and his capsule travels each logic step's move over
// that step, so the ball meets him at the speed he runs.
TEST_F(StepLoopTest, ThePhysicsMeetsTheFootballersWhereTheLogicHasThemAtTheirOwnSpeed) {
    const struct {
        bool replays;
        float frame;
    } cases[] = {{true, 1.0f / 60.0f}, {false, 0.04f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replays);
        SoccerPitch::enablePlayingBack = c.replays;
        Start(c.frame);
        Player* runner = pitch->GetBlueTeam()->GetMembers()[7]->Body();
        MessageDispatcher::GetInstance()->DispatchMsg(0, runner->m_player->ID(), MessageType::Msg_GameOver);
        engine::Object* part = runner->Owner().FindChild(PlayerModel::ColliderPartName);
        ASSERT_NE(part, nullptr);
        const auto& capsule = *part->Get<engine::physics::PhysicsCollider>();
        const Vector3 run{2.0f, 0.0f, -1.0f};
        // He stands on his spot, drawn ahead by his velocity.
        runner->SetVelocity(run);
        for (int frame = 0; frame < 30; ++frame) {
            loop->RunFrame();
            ASSERT_EQ(capsule.Velocity(), Vector3::zero()) << "frame " << frame;
        }
        // The logic walks him at that speed, a move each step.
        SoccerPitch::AfterSidesRan = [&](const SoccerPitch&) {
            runner->SetPosition(runner->Pos() + run * MatchState::Current().pitch.updateTime);
        };
        float fastest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            loop->RunFrame();
            fastest = std::max(fastest, capsule.Velocity().Magnitude());
        }
        SoccerPitch::AfterSidesRan = nullptr;
        EXPECT_GE(fastest, run.Magnitude() * 0.99f);
        // A move that comes a physics step early takes over what is left of the last.
        EXPECT_LE(fastest, run.Magnitude() * (c.replays ? 1.5f : 1.01f));
    }
}

TEST_F(StepLoopTest, AtTimeScaleZeroNothingStepsButInputIsStillRead) {
    Start(0.04f);
    CountingInput* input = CountingInput::GetInstance();
    input->updates = 0;
    Match().inputEntity->ChangeStatesFSM(input);
    Match().gameTimeControl.SetGameTimeEnable(true);
    engine::Time::SetScale(0.0f);
    RunFrames(10);
    EXPECT_EQ(input->updates, 10);
    EXPECT_FLOAT_EQ(MatchState::Current().clock.LogicTime, 0.0f);
    EXPECT_FLOAT_EQ(Match().gameTimeControl.currentRunSumTime, 0.0f);
    engine::Time::SetScale(1.0f);
    RunFrames(3);
    EXPECT_GT(MatchState::Current().clock.LogicTime, 0.0f);
    EXPECT_FLOAT_EQ(Match().gameTimeControl.currentRunSumTime, MatchState::Current().clock.LogicTime);
}

}  // namespace
