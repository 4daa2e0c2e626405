// football-sim playing many seeds in one call, as its users run it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimAggregate.h"
#include "tests/apps/football-sim/RunSim.h"

namespace {

using Json = nlohmann::ordered_json;

Json MatchesWithoutTimings(const Json& run) {
    Json matches = Json::array();
    for (const Json& match : run["matches"]) matches.push_back(WithoutTimings(match));
    return matches;
}

// Two seeds in one process at a time and in two at once print the same summaries, aggregate
// and event files; each summary agrees with its own event file, recounted, and the aggregate's
// goals are the summaries' goals.
TEST(SimSeedsProgramTest, ManySeedsGiveTheSameOutputWhateverTheJobsAndAgreeWithTheirEventFiles) {
    const testsupport::TempFolder folder;
    std::vector<Json> runs;
    for (const char* jobs : {"1", "2"}) {
        const std::string events = (folder / (std::string("events-") + jobs)).string();
        const Ran ran = RunSim("--json --seeds 1-2 --frame-length 0.04 --jobs " + std::string(jobs) + " --events '" +
                               events + "'");
        ASSERT_EQ(ran.exitCode, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        runs.push_back(Json::parse(ran.out, nullptr, false));
        ASSERT_TRUE(runs.back().is_object()) << ran.out;
    }
    EXPECT_EQ(MatchesWithoutTimings(runs[0]), MatchesWithoutTimings(runs[1]));
    EXPECT_EQ(runs[0]["aggregate"], runs[1]["aggregate"]);
    ASSERT_EQ(runs[0]["matches"].size(), 2u);

    int goals = 0;
    for (int seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        const std::string name = "seed-" + std::to_string(seed) + ".jsonl";
        const std::string events = testsupport::FileText(folder / "events-1" / name);
        EXPECT_FALSE(events.empty());
        EXPECT_EQ(events, testsupport::FileText(folder / "events-2" / name));
        const Json& summary = runs[0]["matches"][static_cast<size_t>(seed - 1)];
        EXPECT_EQ(summary["seed"], seed);
        EXPECT_EQ(summary["end"], "game_over");
        std::ifstream lines(folder / "events-1" / name);
        std::vector<std::string> errors;
        const footballsim::MatchCounts counts = footballsim::CountEvents(lines, errors);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(footballsim::SummaryMismatches(summary, counts), std::vector<std::string>{});
        goals += summary["blue"]["goals"].get<int>() + summary["red"]["goals"].get<int>();
    }
    EXPECT_DOUBLE_EQ(runs[0]["aggregate"]["counts"]["goals"]["total"]["mean"].get<double>() * 2, goals);

    const Ran text = RunSim("--seeds 3-3 --frame-length 0.04");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.rfind("seed 3: club, tier 2, frames of 0.04 s: ", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("\naggregate over 1 matches"), std::string::npos) << text.out;
}

// Bad values of the flags of many seeds are refused with an error line, the usage and exit code 2.
TEST(SimSeedsProgramTest, BadSeedsJobsAndEventsAreRefused) {
    const testsupport::TempFolder folder;
    const std::string file = (folder / "events.jsonl").string();
    std::ofstream(file) << "\n";
    for (const std::string& args : {std::string("--seeds 5-1"), std::string("--seeds x"), std::string("--jobs 0"),
                                    "--seeds 1-2 --events '" + file + "'"}) {
        SCOPED_TRACE(args);
        const Ran ran = RunSim(args);
        EXPECT_EQ(ran.exitCode, 2);
        EXPECT_EQ(ran.err.rfind("football-sim: ", 0), 0u) << ran.err;
        EXPECT_NE(ran.err.find("usage: football-sim"), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "");
    }
}

// Two matches of the soak's mix (the World Cup's final at frames of 0.04 s, on the tiers of the
// 720- and 1080-line screens, which replay goals, both to a shoot-out), in two processes at once;
// under the sanitizer build this is the soak's sanitizer check.
TEST(SimSeedsProgramTest, TwoMatchesOfTheMixEndWithoutAStall) {
    const Ran ran = RunSim("--json --seeds 12598-12599 --mix --jobs 2");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const Json run = Json::parse(ran.out, nullptr, false);
    ASSERT_TRUE(run.is_object()) << ran.out;
    for (const Json& match : run["matches"]) {
        EXPECT_EQ(match["end"], "game_over") << match.dump();
        EXPECT_EQ(match["mode"], "country");
        EXPECT_FALSE(match["shootout"].is_null());
    }
    EXPECT_EQ(run["matches"][0]["quality_tier"], 3);
    EXPECT_EQ(run["matches"][1]["quality_tier"], 4);
    EXPECT_EQ(run["aggregate"]["counts"]["shootouts"]["total"]["mean"], 1.0);
}

}  // namespace
