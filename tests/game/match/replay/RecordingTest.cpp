#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/match/pitch/MatchState.h"
#include "tests/game/match/replay/ReplayFixture.h"

namespace {

using engine::Vector3;

class RecordingTest : public ReplayTest {};

// The per-step record plays back exactly what it recorded, entry by entry: the ball's position and
// velocity and the thirteen input flags. Once it is used up it leaves the ball alone and clears the
// flags, and tells how long it has been used up.
TEST_F(RecordingTest, ReplayedStepsSetExactlyTheRecordedBallAndInput) {
    SoccerBall& ball = *pitch->Ball();
    const int start = MatchState::Current().everyFrame.everyFrameList.Length();
    std::vector<EveryFramData> recorded;
    for (int i = 0; i < 100; ++i) {
        ball.SetPosition({0.1f * i, 0.1f, -0.3f * i});
        ball.SetVelocity({1.0f + i, 0.5f, -2.0f});
        MatchState::Current().inputPool.isButtonAClicked = i % 2 == 0;
        MatchState::Current().inputPool.ButtonAClickedTime = 0.01f * i;
        MatchState::Current().inputPool.relativityPositionMoveTouchTheRock = {0.2f, 0.001f * i};
        MatchState::Current().inputPool.isButtonBClicked = i % 3 == 0;
        SaveEveryFrameData::SaveFrameInfo(MatchState::Current(), ball);
        recorded.push_back({ball.GetPosition(), ball.GetVelocity(), InputPoolSave::Take()});
    }
    SaveEveryFrameData::ReadFrom(MatchState::Current(), start);
    for (int i = 0; i < 100; ++i) {
        ball.SetPosition({9.0f, 9.0f, 9.0f});
        ASSERT_TRUE(SaveEveryFrameData::ResumeFrameInfo(MatchState::Current(), ball));
        EXPECT_EQ(ball.GetPosition(), recorded[i].ballPos);
        EXPECT_EQ(ball.GetVelocity(), recorded[i].ballVelocity);
        EXPECT_EQ(InputPoolSave::Take(), recorded[i].inputPoolSave);
    }
    EXPECT_EQ(MatchState::Current().everyFrame.CurrentFrameNumber, start + 100);

    const Vector3 free{3.0f, 0.1f, 4.0f};
    ball.SetPosition(free);
    MatchState::Current().inputPool.isButtonBClicked = true;
    MatchState::Current().inputPool.hasTouched = true;
    EXPECT_FALSE(SaveEveryFrameData::ResumeFrameInfo(MatchState::Current(), ball));
    EXPECT_EQ(ball.GetPosition(), free);
    EXPECT_EQ(InputPoolSave::Take(), InputPoolSave{});
    EXPECT_EQ(SaveEveryFrameData::UsedUpFor(MatchState::Current()), 0.0f);
    MatchState::Current().clock.LogicTime += 0.5f;
    EXPECT_FALSE(SaveEveryFrameData::ResumeFrameInfo(MatchState::Current(), ball));
    EXPECT_FLOAT_EQ(SaveEveryFrameData::UsedUpFor(MatchState::Current()), 0.5f);
    SaveEveryFrameData::ReadFrom(MatchState::Current(), start);
    EXPECT_EQ(SaveEveryFrameData::UsedUpFor(MatchState::Current()), 0.0f);
}

// The decisions measured on bodies are read back in order; once used up a yes/no decision reads
// false and a position zero. With replays off nothing is recorded.
TEST_F(RecordingTest, BodyDecisionsReadBackInOrderThenFalseAndZero) {
    using D = SaveDataRelativeToBody;
    MatchState& match = MatchState::Current();
    const InputAndRandomInfo start = ReplayRecords::Lengths(match);
    D::AddBoolDataRelativeToBody(match, true);
    D::AddBoolDataRelativeToBody(match, false);
    D::AddVec3DataRelativeToBody(match, {1.0f, 2.0f, 3.0f});
    D::AddVec3DataRelativeToBody(match, {-1.0f, 0.5f, 4.0f});
    ReplayRecords::ReadFrom(match, start);
    EXPECT_TRUE(D::GetBoolDataRelativeToBody(match));
    EXPECT_FALSE(D::GetBoolDataRelativeToBody(match));
    EXPECT_EQ(D::GetVec3DataRelativeToBody(match), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(D::GetVec3DataRelativeToBody(match), (Vector3{-1.0f, 0.5f, 4.0f}));
    D::AddBoolDataRelativeToBody(match, true);
    ReplayRecords::DropBefore(match, ReplayRecords::Lengths(match));
    EXPECT_FALSE(D::GetBoolDataRelativeToBody(match));
    EXPECT_EQ(D::GetVec3DataRelativeToBody(match), Vector3::zero());

    SoccerPitch::enablePlayingBack = false;
    const InputAndRandomInfo off = ReplayRecords::Lengths(match);
    D::AddBoolDataRelativeToBody(match, true);
    D::AddVec3DataRelativeToBody(match, {1.0f, 1.0f, 1.0f});
    MyRange::GetRandomFloat(0, 0.0f, 1.0f);
    EXPECT_EQ(ReplayRecords::Lengths(match), off);
}

// A replay that runs past its recording goes on with a free ball and cleared input flags, and 1 s
// of logic time later it is given up as a skip, with a warning, counted as diverged; the match
// then goes on to the kick-off.
TEST_F(RecordingTest, AReplayPastItsRecordingIsGivenUpOneSecondLater) {
    ASSERT_TRUE(PlayFromTheKickOff());
    ScriptGoal(false);
    ASSERT_TRUE(RunUntil([this] { return Count("replay_start") > 0; }));
    // Five more steps of recording, each marked by an A hold time that no step consumes.
    constexpr float kMark = 7.0f;
    MatchState::EveryFramePart& record = MatchState::Current().everyFrame;
    RecordedList<EveryFramData>& list = record.everyFrameList;
    const int first = list.Length() - static_cast<int>(list.Held().size());
    std::vector<EveryFramData> kept(list.Held().begin(), list.Held().begin() + (record.CurrentFrameNumber + 5 - first));
    for (EveryFramData& entry : kept) entry.inputPoolSave.ButtonAClickedTime = kMark;
    list = RecordedList<EveryFramData>(kept, first);

    engine::LogCapture log;
    const Vector3 free{-5.0f, 0.1f, 10.0f};
    int recordedSteps = 0, freeSteps = 0;
    float usedUpAt = -1.0f, lastReplayed = -1.0f;
    ASSERT_TRUE(RunSteps([this] { return Count("replay_end") > 0; },
                         [&](const StepState& state, bool replayed) {
                             if (!replayed) return;
                             lastReplayed = state.logicTime;
                             if (MatchState::Current().inputPool.ButtonAClickedTime == kMark) {
                                 ++recordedSteps;
                                 MatchState::Current().inputPool.ButtonAClickedTime = 0.0f;
                                 return;
                             }
                             if (usedUpAt < 0.0f) usedUpAt = state.logicTime;
                             EXPECT_EQ(state.ballPosition, freeSteps == 0 ? state.ballPosition : free);
                             ++freeSteps;
                             // Put where the frame's start puts the ball back during a replay.
                             HoldBallAt(*pitch, free);
                             Match().ballPosLinear = free;
                             MatchState::Current().inputPool.ButtonAClickedTime = kMark;
                         }));
    EXPECT_EQ(recordedSteps, 5);
    const KeptEvent& end = Last("replay_end");
    EXPECT_EQ(NumberOf(end, "diverged"), 1.0f);
    // The give-up is asked for at the step 1 s on and served at the next one, a live step.
    EXPECT_NEAR(lastReplayed - usedUpAt, 1.0f, 0.001f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "past its recording"));
    EXPECT_TRUE(RunUntil(pitch_state::GameMiddleReserve, 10));
    EXPECT_FALSE(MatchState::Current().pitchReplay.isPlayingBack);
}

}  // namespace
