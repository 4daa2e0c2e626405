// Thirty whole matches with the computer on both sides, as football-sim plays them with its
// summary and event file: every match ends, and the summary's statistics are what the event file
// counts.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimAggregate.h"
#include "tests/apps/football-sim/RunSim.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < 10; ++i) text += lines[i] + "\n";
    return text;
}

// The summary's statistics (shots on target, fouls, bookings, corners, offsides, penalties taken
// and scored) are its event file's counts, each side's score is among its shots on target, and
// the possession shares make 100.
void ExpectTheStatisticsAreTheEventFilesCounts(const Json& summary, const std::string& events) {
    std::ifstream lines(events);
    std::vector<std::string> errors;
    const footballsim::MatchCounts counts = footballsim::CountEvents(lines, errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    EXPECT_EQ(footballsim::SummaryMismatches(summary, counts), std::vector<std::string>{});
    const Json& statistics = summary["statistics"];
    for (const char* side : {"blue", "red"}) {
        EXPECT_LE(summary[side]["score"].get<int>(), statistics["shots_on_target"][side].get<int>()) << side;
    }
    const Json& possession = statistics["possession_percent"];
    EXPECT_EQ(possession["blue"].get<int>() + possession["red"].get<int>(), 100);
}

// Seeds 1 to 30 at frames of 0.04 s, five matches at once.
TEST(WholeMatchesTest, EveryMatchEndsAndItsStatisticsAreItsEvents) {
    const testsupport::TempFolder folder;
    constexpr int kSeeds = 30;
    constexpr int kAtOnce = 5;
    const auto file = [&folder](int seed, const char* kind) {
        return (folder / ("seed-" + std::to_string(seed) + kind)).string();
    };
    for (int first = 1; first <= kSeeds; first += kAtOnce) {
        std::vector<std::future<Ran>> runs;
        for (int seed = first; seed < first + kAtOnce && seed <= kSeeds; ++seed) {
            const std::string args = "--seed " + std::to_string(seed) + " --frame-length 0.04 --json --events '" +
                                     file(seed, ".jsonl") + "'";
            runs.push_back(std::async(std::launch::async, [args] { return RunSim(args); }));
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            const int seed = first + static_cast<int>(i);
            SCOPED_TRACE("seed " + std::to_string(seed));
            const Ran ran = runs[i].get();
            ASSERT_EQ(ran.exitCode, 0) << ran.err;
            EXPECT_EQ(ran.err, "");
            const Json summary = Json::parse(ran.out, nullptr, false);
            ASSERT_TRUE(summary.is_object()) << ran.out;
            EXPECT_TRUE(summary["end"] == "game_over" || summary["end"] == "forfeit") << summary["end"];
            ExpectTheStatisticsAreTheEventFilesCounts(summary, file(seed, ".jsonl"));
        }
    }
}

}  // namespace
