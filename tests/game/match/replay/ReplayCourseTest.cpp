#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/match/replay/SaveEveryFrameData.h"
#include "tests/game/match/replay/ReplayFixture.h"

namespace {

using engine::Vector3;

// The snapshots taken since a moment, in order: their logic times and list lengths.
struct SnapshotsTaken {
    std::vector<float> times;
    std::vector<InputAndRandomInfo> lengths;
    std::optional<float> last;

    // From now on: what the ring holds already does not count.
    void Restart() {
        times.clear();
        lengths.clear();
        last = Newest() ? std::optional<float>(Newest()->m_dSoccerPitchData.LogicTime_NotStatic) : std::nullopt;
    }
    void Look() {
        const EachFrameData* newest = Newest();
        if (newest == nullptr || newest->m_dSoccerPitchData.LogicTime_NotStatic == last) return;
        last = newest->m_dSoccerPitchData.LogicTime_NotStatic;
        times.push_back(*last);
        lengths.push_back(newest->m_dInputAndRandomInfo);
    }
    static const EachFrameData* Newest() {
        const auto& slot = CurrentStateData::currentFrameData[static_cast<size_t>(
            (CurrentStateData::current_Frame_Number + 1) % CurrentStateData::Max_Number_Frame)];
        return slot ? &*slot : nullptr;
    }
};

class ReplayCourseTest : public ReplayTest {
protected:
    const KeptEvent& Last(const std::string& kind) const { return *LastEvent(kind); }
};

// The ring keeps the restart's snapshot and one per pass or shot; a replay starts from the older
// of the two kept, or the only one, and reads only the entries made after it.
TEST_F(ReplayCourseTest, TheRingReplaysTheOlderOfItsTwoSnapshotsOrTheOnlyOne) {
    struct Goal {
        bool pass;
        bool shotAsksForSnapshot;
        // Which snapshot since the restart the replay starts from: 0 the restart's.
        size_t replayed;
    };
    struct Case {
        const char* name;
        std::vector<Goal> goals;
    };
    for (const Case& c : {Case{"restart, shot, goal", {{false, true, 0}}},
                          Case{"restart, pass, shot, goal", {{true, true, 1}}},
                          Case{"restart, goal", {{false, false, 0}}},
                          Case{"two goals in the half", {{false, true, 0}, {true, true, 1}}}}) {
        ReloadWithKicks();
        SnapshotsTaken taken;
        int readBefore = 0;
        for (const Goal& goal : c.goals) {
            taken.Restart();
            ASSERT_TRUE(RunUntil([&] {
                taken.Look();
                return KickedOff();
            })) << c.name;
            InputEntity::SetTouched(false);
            ScriptGoal(goal.pass, goal.shotAsksForSnapshot);
            const int replays = Count("replay_start");
            ASSERT_TRUE(RunUntil([&] {
                taken.Look();
                return Count("replay_start") > replays;
            })) << c.name;
            ASSERT_EQ(taken.times.size(), 1u + (goal.pass ? 1u : 0u) + (goal.shotAsksForSnapshot ? 1u : 0u)) << c.name;
            EXPECT_EQ(Last("replay_start").logicTime, taken.times[goal.replayed]) << c.name;
            // The replay's first step read the first entry after its snapshot, past every entry
            // an earlier replay read.
            const int from = taken.lengths[goal.replayed].InputCurrentIndex;
            EXPECT_EQ(SaveEveryFrameData::CurrentFrameNumber, from + 1) << c.name;
            EXPECT_GE(from, readBefore) << c.name;
            ASSERT_TRUE(RunUntil([this] { return !ReplayUnderWay(); })) << c.name;
            readBefore = SaveEveryFrameData::CurrentFrameNumber;
        }
        // Each live goal came once more in its replay, at the same time and with the same score,
        // which counts the live goals only.
        std::vector<const KeptEvent*> goals;
        for (const KeptEvent& kept : events) {
            if (kept.event.kind == "goal") goals.push_back(&kept);
        }
        ASSERT_EQ(goals.size(), 2 * c.goals.size()) << c.name;
        for (size_t i = 0; i < goals.size(); i += 2) {
            const KeptEvent& live = *goals[i];
            const KeptEvent& replayed = *goals[i + 1];
            EXPECT_EQ(NumberOf(live, "replay"), 0.0f) << c.name;
            EXPECT_EQ(NumberOf(replayed, "replay"), 1.0f) << c.name;
            EXPECT_EQ(replayed.logicTime, live.logicTime) << c.name;
            EXPECT_EQ(replayed.Text("side"), live.Text("side")) << c.name;
            EXPECT_EQ(NumberOf(replayed, "blue"), NumberOf(live, "blue")) << c.name;
            EXPECT_EQ(NumberOf(replayed, "red"), NumberOf(live, "red")) << c.name;
        }
        EXPECT_EQ(Match().m_pScoreController->GetBlueTeamScores(), static_cast<int>(c.goals.size())) << c.name;
    }
}

// The replay re-runs the live stretch from its snapshot bit for bit: after every replayed step
// the ball, every body, the phase and the logic time are as after the live step of that time;
// every draw is a recorded one and none is made outside a logic step. The goal comes from a shot
// the match logic makes, or from a ball the test kicks between frames, which only the per-step
// record brings back.
TEST_F(ReplayCourseTest, AReplayReRunsTheLiveStretchBitForBit) {
    for (const bool kickedByTheLogic : {true, false}) {
        ReloadWithKicks();
        engine::LogCapture log;
        LiveStretch stretch;
        std::optional<float> kickAt;
        InputAndRandomInfo liveLengths;
        int grewInTheReplay = 0;
        const auto step = [&](const StepState& state, bool replayed) {
            stretch.Take(state, replayed);
            if (replayed) {
                grewInTheReplay += ReplayRecords::Lengths() == liveLengths ? 0 : 1;
                return;
            }
            liveLengths = ReplayRecords::Lengths();
            if (!kickAt && state.phase == pitch_state::GamePlaying) {
                kickAt = state.logicTime + 1.2f;
                if (kickedByTheLogic) ScriptGoal(false);
            }
            if (!kickedByTheLogic && kickAt && state.logicTime >= *kickAt && state.phase == pitch_state::GamePlaying) {
                pitch->Ball()->SetPosition(kShotSpot);
                pitch->Ball()->Kick(ShotVelocity());
                kickAt = 1e9f;
            }
        };
        ASSERT_TRUE(RunSteps(
            [this] {
                KickedOff();
                return Count("replay_end") > 0;
            },
            step))
            << kickedByTheLogic;
        const KeptEvent& end = Last("replay_end");
        EXPECT_EQ(NumberOf(end, "diverged"), 0.0f) << kickedByTheLogic;
        EXPECT_GT(stretch.compared, 50) << kickedByTheLogic;
        EXPECT_EQ(stretch.compared, static_cast<int>(NumberOf(end, "steps"))) << kickedByTheLogic;
        EXPECT_EQ(stretch.unmatched, 0) << kickedByTheLogic;
        EXPECT_EQ(stretch.different, 0) << kickedByTheLogic;
        EXPECT_EQ(grewInTheReplay, 0) << kickedByTheLogic;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "outside a logic step")) << kickedByTheLogic;
    }
}

}  // namespace
