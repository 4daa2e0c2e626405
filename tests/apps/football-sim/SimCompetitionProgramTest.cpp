// football-sim --season and --cup: whole competitions played through the result screens on a
// data folder of their own, with the shortest matches the options allow.
#include <gtest/gtest.h>

#include <future>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/apps/football-sim/RunSim.h"

namespace {

using Json = nlohmann::ordered_json;

// The shortest match, on frames long enough to keep a whole season quick.
constexpr const char* kQuickMatches = " --json --match-length 240 --frame-length 0.1";
constexpr int kStartCoins = 400;
constexpr int kStartPoints = 5;

Json Report(const Ran& ran) {
    EXPECT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(ran.err, "") << "no warning";
    const Json report = Json::parse(ran.out, nullptr, false);
    EXPECT_FALSE(report.is_discarded()) << ran.out;
    return report.is_discarded() ? Json::object() : report;
}

Ran RunIn(const testsupport::TempFolder& folder, const std::string& args) {
    return RunSim(args + kQuickMatches + " --data-dir '" + folder.Path().string() + "'");
}

int MatchCoins(const Json& report) {
    int coins = 0;
    for (const Json& match : report["matches"]) coins += match["earned_coins"].get<int>();
    return coins;
}

// A new career plays its 31 rounds in fixture order, each match's coins and the season's reward
// adding up to the coins at the end; the next run starts the next season at round 1.
TEST(SimCompetitionProgramTest, ASeasonOnANewDataFolderPlaysItsThirtyOneRoundsAndIsPaidOnce) {
    const testsupport::TempFolder career;
    const Json first = Report(RunIn(career, "--season --seed 5 --teams 6,0"));
    ASSERT_EQ(first["matches"].size(), 31u) << first.dump();
    EXPECT_EQ(first["team"]["id"], 6) << "a new career's club is --teams' first";
    EXPECT_EQ(first["start"], Json::parse(R"({"round":1,"seasons":0})"));
    std::set<int> opponents;
    for (size_t i = 0; i < first["matches"].size(); ++i) {
        const Json& match = first["matches"][i];
        EXPECT_EQ(match["round"], static_cast<int>(i) + 1);
        EXPECT_TRUE(match["end"] == "game_over" || match["end"] == "forfeit") << match.dump();
        EXPECT_GE(match["position"].get<int>(), 1);
        EXPECT_LE(match["position"].get<int>(), 32);
        opponents.insert(match["opponent"]["id"].get<int>());
    }
    EXPECT_EQ(opponents.size(), 31u) << "every other club once";
    EXPECT_FALSE(opponents.contains(6));
    ASSERT_TRUE(first["reward"].is_object()) << first.dump();
    EXPECT_EQ(first["reward"]["position"], first["matches"].back()["position"]);
    EXPECT_EQ(first["stage"], "season_end");
    EXPECT_EQ(first["coins"], kStartCoins + MatchCoins(first) + first["reward"]["coins"].get<int>());
    EXPECT_EQ(first["points"], kStartPoints + first["reward"]["points"].get<int>());
    EXPECT_EQ(first["seasons"], 1);

    // The stored career goes on with its own club, whatever --teams says, from the next season's
    // first round: a match stopped at once by the step limit is enough to see where it starts.
    const Ran again = RunIn(career, "--season --seed 5 --teams 9,0 --max-steps 20");
    EXPECT_EQ(again.exitCode, 1) << "the step limit ends the run unfinished";
    const Json second = Json::parse(again.out, nullptr, false);
    ASSERT_FALSE(second.is_discarded()) << again.out;
    EXPECT_EQ(second["team"]["id"], 6);
    EXPECT_EQ(second["start"], Json::parse(R"({"round":1,"seasons":1})"));
    ASSERT_EQ(second["matches"].size(), 1u);
    EXPECT_EQ(second["matches"][0]["end"], "step_limit");
    EXPECT_EQ(second["stage"], "unfinished");
    EXPECT_EQ(second["coins"], first["coins"]) << "an unfinished match earns nothing";
}

// A new cup plays its three group matchdays, then the knockouts while the user goes through: the
// run ends out or champion, its reward paid once.
TEST(SimCompetitionProgramTest, ACupIsPlayedFromTheGroupsUntilTheUserIsOutOrChampion) {
    const testsupport::TempFolder folder;
    const Json report = Report(RunIn(folder, "--cup --seed 5 --teams 5,0"));
    const Json& matches = report["matches"];
    ASSERT_GE(matches.size(), 3u) << report.dump();
    ASSERT_LE(matches.size(), 7u);
    const char* stages[] = {"group", "group", "group", "round_of_16", "quarter_final", "semi_final", "final"};
    for (size_t i = 0; i < matches.size(); ++i) {
        EXPECT_EQ(matches[i]["stage"], stages[i]) << i;
        EXPECT_EQ(matches[i]["position"].is_null(), i >= 3) << "a group position after each matchday";
    }
    const Json& last = matches.back();
    const bool lastWon = last["score"]["user"].get<int>() > last["score"]["opponent"].get<int>();
    if (matches.size() == 7u && lastWon) {
        EXPECT_EQ(report["stage"], "champion");
    } else {
        EXPECT_EQ(report["stage"], last["stage"]) << "out in the stage of the last match";
    }
    ASSERT_TRUE(report["reward"].is_object());
    EXPECT_EQ(report["reward"]["stage"], report["stage"]);
    EXPECT_EQ(report["coins"], kStartCoins + MatchCoins(report) + report["reward"]["coins"].get<int>());
    EXPECT_EQ(report["points"], kStartPoints + report["reward"]["points"].get<int>());
    EXPECT_FALSE(report.contains("seasons"));
}

// Two runs with the same seed, each on a new data folder, play the same competition: the draw,
// the simulated results, the home sides and the matches.
TEST(SimCompetitionProgramTest, TwoRunsWithTheSameSeedPlayTheSameCompetition) {
    const testsupport::TempFolder one, two;
    auto second = std::async(std::launch::async, [&] { return RunIn(two, "--cup --seed 10 --teams 5,0"); });
    const Json first = Report(RunIn(one, "--cup --seed 10 --teams 5,0"));
    EXPECT_FALSE(first["matches"].empty());
    EXPECT_EQ(first, Report(second.get()));
}

TEST(SimCompetitionProgramTest, ASeasonOrACupWithAFlagOfOneMatchIsRefusedWithTheUsage) {
    for (const char* args : {"--season --cup", "--season --mode club", "--cup --cup-stage 16", "--cup --bench 2"}) {
        const Ran ran = RunSim(args);
        EXPECT_EQ(ran.exitCode, 2) << args;
        EXPECT_NE(ran.err.find("usage: football-sim"), std::string::npos) << args;
        EXPECT_EQ(ran.out, "") << args;
    }
}

}  // namespace
