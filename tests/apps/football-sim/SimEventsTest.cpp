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
    recorder.Flush();

    EXPECT_EQ(recorder.Replays().replays, 2);
    EXPECT_EQ(recorder.Replays().steps, 120);
    EXPECT_EQ(recorder.Replays().diverged, 1);
    std::ifstream lines(folder / "events.jsonl");
    std::vector<bool> marked;
    for (std::string line; std::getline(lines, line);) {
        marked.push_back(nlohmann::json::parse(line).value("replay", 0) == 1);
    }
    EXPECT_EQ(marked, (std::vector<bool>{false, false, true, true, false, false, false, false}));
}

}  // namespace
