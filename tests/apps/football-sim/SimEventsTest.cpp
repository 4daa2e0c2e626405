/*
 * Feeds hand-written match events through MatchEventLog::Report and checks what a listening
 * SimEvents recorder makes of them. Both tests call Listen before the first Report; the one that
 * wants a file also names it beforehand, then reads it back and compares the replay totals. The
 * other looks at the counts per side. In both, replay_start and replay_end bracket events that
 * must be told apart from live ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimEvents.h"
#include "tests/support/TempFolder.h"

namespace {

// The events a replay re-runs are marked in the event file, its own start and end notices are
// not, and the replays are counted with their steps and those given up for running too long.
TEST(SimEventsTest, AReplaysEventsAreMarkedAndTheReplaysCounted) {
    const testsupport::TempFolder folder;
    footballsim::SimEvents recorder;
    ASSERT_TRUE(recorder.WriteTo((folder / "events.jsonl").string()));
    recorder.Listen();
    // The replayed goal brings its own replay field, but the phase after it has none, so the mark
    // on that line has to come from the recorder knowing a replay is open. The last phase shows
    // that the marking stops again.
    const std::vector<MatchEvent> played = {
        {"goal", {{"side", std::string("blue")}, {"replay", 0}}},
        {"replay_start", {{"live_time", 12.5f}}},
        {"goal", {{"side", std::string("blue")}, {"replay", 1}}},
        {"phase", {{"to", std::string("GameBallKickOut")}}},
        {"replay_end", {{"steps", 80}, {"diverged", 0}}},
        {"replay_start", {{"live_time", 30.0f}}},
        {"replay_end", {{"steps", 40}, {"diverged", 1}}},
        {"phase", {{"to", std::string("GameServe")}}},
    };
    for (const MatchEvent& event : played) MatchEventLog::Report(event);
    // The recorder is still alive when the file is read below, so its lines must be written out by
    // then.
    recorder.Flush();

    EXPECT_EQ(recorder.Replays().replays, 2);
    // 80 steps from the first replay and 40 from the second.
    EXPECT_EQ(recorder.Replays().steps, 120);
    EXPECT_EQ(recorder.Replays().diverged, 1);
    std::ifstream lines(folder / "events.jsonl");
    std::vector<bool> marked;
    for (std::string line; std::getline(lines, line);) {
        // A missing replay field reads as 0, so a line without the mark and one marked 0 count
        // alike.
        marked.push_back(nlohmann::json::parse(line).value("replay", 0) == 1);
    }
    EXPECT_EQ(marked, (std::vector<bool>{false, false, true, true, false, false, false, false}));
}

// The open play's counts per side are summed from the live events; a replay's are not counted
// again.
TEST(SimEventsTest, OpenPlayIsCountedPerSideFromTheLiveEventsOnly) {
    footballsim::SimEvents recorder;
    recorder.Listen();
    const auto side = [](const char* name) { return MatchEvent::Value(std::string(name)); };
    const auto tackle = [&](const char* who, const char* kind, const char* outcome) {
        return MatchEvent{"tackle", {{"side", side(who)}, {"kind", side(kind)}, {"outcome", side(outcome)}}};
    };
    const std::vector<MatchEvent> played = {
        {"pass", {{"side", side("blue")}, {"offside", 0}}},
        {"pass", {{"side", side("blue")}, {"offside", 1}}},
        {"pass_received", {{"side", side("blue")}}},
        {"shot", {{"side", side("red")}, {"on_target", 1}}},
        {"shot", {{"side", side("red")}, {"on_target", 0}}},
        {"goal", {{"side", side("red")}, {"adds_shot_on_target", 1}}},
        {"goal", {{"side", side("blue")}, {"adds_shot_on_target", 0}}},
        tackle("red", "standing", "won"),
        tackle("blue", "slide", "foul"),
        tackle("blue", "standing", "foul"),
        tackle("blue", "slide", "nothing"),
        {"possession", {{"side", side("red")}}},
        {"replay_start", {{"live_time", 12.5f}}},
        {"pass", {{"side", side("red")}, {"offside", 1}}},
        {"shot", {{"side", side("blue")}, {"on_target", 1}}},
        {"possession", {{"side", side("blue")}}},
        {"replay_end", {{"steps", 80}, {"diverged", 0}}},
    };
    for (const MatchEvent& event : played) MatchEventLog::Report(event);
    const footballsim::OpenPlayTally& o = recorder.OpenPlay();
    const auto pair = [](const footballsim::SideCounts& c) { return std::vector<int>{c.blue, c.red}; };
    EXPECT_EQ(pair(o.passes), (std::vector<int>{2, 0}));
    EXPECT_EQ(pair(o.offsidePasses), (std::vector<int>{1, 0}));
    EXPECT_EQ(pair(o.passesReceived), (std::vector<int>{1, 0}));
    EXPECT_EQ(pair(o.shots), (std::vector<int>{0, 2}));
    // Red's shot on target gives 1 and its goal with adds_shot_on_target 1 gives another; blue's
    // goal carries 0 and adds nothing.
    EXPECT_EQ(pair(o.shotsOnTarget), (std::vector<int>{0, 2})) << "one shot, one goal that counted as one";
    EXPECT_EQ(pair(o.tackles), (std::vector<int>{3, 1}));
    EXPECT_EQ(pair(o.tacklesWon), (std::vector<int>{0, 1}));
    // Takes both a slide and a foul: blue's standing foul and its slide without a foul stay out.
    EXPECT_EQ(pair(o.slideFouls), (std::vector<int>{1, 0}));
    EXPECT_EQ(pair(o.possessions), (std::vector<int>{0, 1}));
}

}  // namespace
