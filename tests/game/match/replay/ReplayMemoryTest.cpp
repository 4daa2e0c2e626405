#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/match/pitch/MatchState.h"
#include "tests/game/match/replay/ReplayFixture.h"

namespace {

class ReplayMemoryTest : public ReplayTest {
protected:
    // Where each list's held entries begin.
    static InputAndRandomInfo FirstHeld() {
        const auto first = [](const auto& list) { return list.Length() - static_cast<int>(list.Held().size()); };
        const MatchState& match = MatchState::Current();
        return {first(match.range.randomInt), first(match.range.randomFloat), first(match.everyFrame.everyFrameList),
                first(match.body.m_dDataRelativeToBody), first(match.body.m_dVec3DataRelativeToBody)};
    }
    static const CurrentStateValues& Ring() { return MatchState::Current().currentState.Get(); }
    static bool NothingHeld() { return FirstHeld() == ReplayRecords::Lengths(MatchState::Current()); }
    static bool NothingKept() {
        return !CurrentStateData::HasFrameData(MatchState::Current()) && !Ring().resumeFrameData &&
               !MatchState::Current().pitchReplay.isPlayingBack &&
               ReplayRecords::HeldBytes(MatchState::Current()) == 0;
    }
    static bool NoRequest() {
        const MatchState::PitchReplayPart& replay = MatchState::Current().pitchReplay;
        return !replay.shouldSaveFrameDate && !replay.shouldResumeFrameDate && !replay.shouldGiveUpResumFrameData;
    }
};

// A restart drops every recorded entry (their positions go on counting from the match's start);
// a running replay keeps them, for it reads them.
TEST_F(ReplayMemoryTest, ARestartDropsTheRecordedEntriesButNotDuringAReplay) {
    ASSERT_TRUE(PlayFromTheKickOff());
    RunFrames(30);
    const InputAndRandomInfo lengths = ReplayRecords::Lengths(MatchState::Current());
    ASSERT_GT(lengths.InputCurrentIndex, 30);
    MatchState::Current().pitchReplay.isPlayingBack = true;
    pitch->ClearAllCurrentFrameData();
    EXPECT_FALSE(NothingHeld());
    EXPECT_TRUE(pitch->HasFrameDataToPlayBack());
    MatchState::Current().pitchReplay.isPlayingBack = false;
    pitch->ClearAllCurrentFrameData();
    EXPECT_TRUE(NothingHeld());
    EXPECT_EQ(ReplayRecords::Lengths(MatchState::Current()), lengths);
    EXPECT_FALSE(pitch->HasFrameDataToPlayBack());
}

// After three snapshots (restart, pass, shot) the entries before the second are gone, and the
// replay from it reads the entries after it; the memory held is the ring, the live state and
// those entries, and the peak is kept.
TEST_F(ReplayMemoryTest, ATakenSnapshotDropsTheEntriesBeforeTheOlderOneKept) {
    ASSERT_TRUE(PlayFromTheKickOff());
    ScriptGoal(true);
    std::optional<InputAndRandomInfo> pass;
    LiveStretch stretch;
    ASSERT_TRUE(RunSteps([this] { return Count("replay_end") > 0; },
                         [&](const StepState& state, bool replayed) {
                             stretch.Take(state, replayed);
                             const auto& older = Ring().currentFrameData[static_cast<size_t>(Ring().current_Frame_Number)];
                             if (!replayed && older && !pass && older->m_dMatchState.pitch.pitchCurrentState ==
                                                                    pitch_state::GamePlaying) {
                                 // The shot's snapshot has just replaced the restart's.
                                 pass = older->m_dInputAndRandomInfo;
                                 EXPECT_EQ(FirstHeld(), *pass);
                             }
                             if (!replayed) return;
                             size_t held = ReplayRecords::HeldBytes(MatchState::Current()) + Ring().resumeFrameData->Bytes();
                             for (const auto& slot : Ring().currentFrameData) held += slot->Bytes();
                             EXPECT_EQ(CurrentStateData::HeldBytes(MatchState::Current()), held);
                             EXPECT_GE(CurrentStateData::PeakBytes(MatchState::Current()), held);
                         }));
    ASSERT_TRUE(pass);
    EXPECT_EQ(stretch.unmatched, 0);
    EXPECT_EQ(stretch.different, 0);
    EXPECT_EQ(stretch.compared, static_cast<int>(NumberOf(Last("replay_end"), "steps")));
    EXPECT_LT(CurrentStateData::PeakBytes(MatchState::Current()), 2u * 1024u * 1024u);
}

// A match is built with nothing kept from the one before, even when that one was left in the
// middle of a replay: no playback, no request, no snapshot, no saved live state, empty lists.
TEST_F(ReplayMemoryTest, ANewMatchStartsWithNothingKept) {
    ASSERT_TRUE(PlayFromTheKickOff());
    ScriptGoal(false);
    ASSERT_TRUE(RunUntil([this] { return Count("replay_start") > 0; }));
    pitch->ShouldSaveCurrentFrameData();
    pitch->GiveUpPlayBack();
    ASSERT_FALSE(NothingKept());
    ASSERT_FALSE(NoRequest());
    Reload();
    EXPECT_TRUE(NothingKept());
    EXPECT_TRUE(NoRequest());
    EXPECT_EQ(ReplayRecords::Lengths(MatchState::Current()).InputCurrentIndex, 0);
    EXPECT_EQ(CurrentStateData::PeakBytes(MatchState::Current()), 0u);
    // It plays live and records again.
    ASSERT_TRUE(PlayFromTheKickOff());
    EXPECT_GT(ReplayRecords::Lengths(MatchState::Current()).InputCurrentIndex, 0);
    EXPECT_TRUE(pitch->HasFrameDataToPlayBack());
}

// With replays off no snapshot is taken and nothing is recorded.
TEST_F(ReplayMemoryTest, WithReplaysOffNothingIsKept) {
    StartMatch(kFrame, false);
    ASSERT_TRUE(PlayFromTheKickOff());
    RunFrames(100);
    EXPECT_TRUE(NothingKept());
    EXPECT_EQ(ReplayRecords::Lengths(MatchState::Current()), InputAndRandomInfo{});
    EXPECT_EQ(CurrentStateData::PeakBytes(MatchState::Current()), 0u);
}

// A draw of the match logic's random source outside a logic step or the build is warned of: in a
// replay it would take one of the recorded draws of the step after it.
TEST_F(ReplayMemoryTest, ADrawOutsideTheLogicIsWarnedOf) {
    engine::LogCapture log;
    Reload();
    RunFrames(10);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "outside a logic step"));
    MyRange::GetRandomInt(MyRange::TickSeed(), 0, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside a logic step"));
}

}  // namespace
