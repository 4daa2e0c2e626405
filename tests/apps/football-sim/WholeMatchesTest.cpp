// Thirty whole matches with the computer on both sides, as football-sim plays them with its
// summary, event file and stand trace: every match ends, the summary's statistics are what the
// event file counts, and each side's lines stand in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <optional>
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

// A side attacking or defending keeps lines 2 to 5 level with or ahead of its line 1 (within
// 0.5 m). After a change of carrier its lines follow him on timers of 0.5 to 1 s, line 1's the
// longest, so for up to 0.5 s the lines already moved may pass the one still waiting; lines out of
// order for longer than that (from the first trace line that shows it to the last) are a fault.
void ExpectEachSidesLinesStandInOrder(const std::string& standTrace) {
    constexpr double kTolerance = 0.5;
    constexpr double kLongestWaitsDifference = 0.5;
    constexpr int kDefending = 2, kAttacking = 3;
    std::ifstream trace(standTrace);
    std::optional<double> outOfOrderSince[2];
    int lines = 0;
    for (std::string text; std::getline(trace, text); ++lines) {
        const Json line = Json::parse(text, nullptr, false);
        ASSERT_TRUE(line.is_object()) << text;
        const double time = line["time"].get<double>();
        for (int i = 0; i < 2; ++i) {
            const char* side = i == 0 ? "blue" : "red";
            const Json& s = line[side];
            const int state = s["team_state"].get<int>();
            const std::vector<double> z = s["lines"].get<std::vector<double>>();
            // The left-region side attacks toward +z.
            const double toward = s["region"].get<int>() == 0 ? 1.0 : -1.0;
            double behind = 0.0;
            for (size_t k = 1; k < z.size(); ++k) behind = std::max(behind, toward * (z[0] - z[k]));
            if ((state != kAttacking && state != kDefending) || behind <= kTolerance) {
                outOfOrderSince[i].reset();
                continue;
            }
            if (!outOfOrderSince[i]) outOfOrderSince[i] = time;
            EXPECT_LE(time - *outOfOrderSince[i], kLongestWaitsDifference)
                << side << " at step " << line["step"] << ": a line " << behind << " m behind line 1 since "
                << *outOfOrderSince[i] << " s, " << s["lines"].dump();
        }
    }
    EXPECT_GT(lines, 100);
}

// Seeds 1 to 30 at frames of 0.04 s, five matches at once.
TEST(WholeMatchesTest, EveryMatchEndsItsStatisticsAreItsEventsAndItsLinesStandInOrder) {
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
                                     file(seed, ".jsonl") + "' --stand-trace '" + file(seed, ".stand.jsonl") + "'";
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
            ExpectEachSidesLinesStandInOrder(file(seed, ".stand.jsonl"));
        }
    }
}

}  // namespace
