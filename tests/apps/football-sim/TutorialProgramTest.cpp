// football-sim --tutorial: each seed's match is a new user's first match, the tutorial answered
// step by step by the scripted user on the blue side, then played on to its end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/apps/football-sim/RunSim.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSeeds = 5;

struct TutorialLines {
    std::vector<int> subStates;
    std::vector<int> hints;
    // The phase the match went to when it left the tutorial, and the last phase it entered.
    std::string afterTheTutorial;
    std::string lastPhase;
};

TutorialLines ReadTutorialLines(const std::string& events) {
    TutorialLines read;
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line, nullptr, false);
        if (event.is_discarded()) continue;
        if (event["event"] == "tutorial") {
            if (event.contains("sub_state")) read.subStates.push_back(event["sub_state"].get<int>());
            if (event.contains("hint")) read.hints.push_back(event["hint"].get<int>());
        } else if (event["event"] == "phase") {
            if (event["from"] == "GameTutorial" && event["to"] != "GameTutorial")
                read.afterTheTutorial = event["to"].get<std::string>();
            read.lastPhase = event["to"].get<std::string>();
        }
    }
    return read;
}

// Every seed goes through the sixteen steps once each and in order, with the seven hints, then
// kicks off and plays to the final whistle; a second run prints and records the same.
TEST(TutorialProgramTest, EachSeedPlaysTheTutorialStepByStepThenTheMatchToItsEndTheSameTwice) {
    const testsupport::TempFolder folder;
    const std::string seeds = "--seeds 1-" + std::to_string(kSeeds) + " --jobs " + std::to_string(kSeeds);
    std::vector<Json> runs;
    for (const char* run : {"one", "two"}) {
        const Ran ran = RunSim("--tutorial --json " + seeds + " --events '" + (folder / run).string() + "'");
        ASSERT_EQ(ran.exitCode, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        runs.push_back(Json::parse(ran.out, nullptr, false));
        ASSERT_TRUE(runs.back().is_object()) << ran.out;
    }
    std::vector<int> everyStep;
    for (int s = 0; s < 16; ++s) everyStep.push_back(s);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        const std::string name = "seed-" + std::to_string(seed) + ".jsonl";
        const std::string events = testsupport::FileText(folder / "one" / name);
        EXPECT_EQ(events, testsupport::FileText(folder / "two" / name));
        const TutorialLines tutorial = ReadTutorialLines(events);
        EXPECT_EQ(tutorial.subStates, everyStep);
        EXPECT_EQ(tutorial.hints, (std::vector<int>{19, 20, 21, 22, 23, 24, 25}));
        EXPECT_EQ(tutorial.afterTheTutorial, "GameServe");
        EXPECT_EQ(tutorial.lastPhase, "GameOver");
        const size_t match = static_cast<size_t>(seed - 1);
        EXPECT_EQ(runs[0]["matches"][match]["end"], "game_over");
        EXPECT_EQ(WithoutTimings(runs[0]["matches"][match]), WithoutTimings(runs[1]["matches"][match]));
    }
}

// The user's penalties, in the match and in the shoot-out, from an event file: each kick taken by
// the blue side and whether it went in.
std::vector<bool> UsersPenalties(const std::string& events) {
    std::vector<bool> kicks;
    // The penalty in the match whose outcome the next goal before the next restart tells.
    bool penaltyOpen = false;
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line, nullptr, false);
        if (event.is_discarded() || event.value("replay", 0) == 1) continue;
        const std::string kind = event.value("event", "");
        if (kind == "shootout_kick" && event["side"] == "blue") kicks.push_back(event["scored"] == 1);
        if (kind == "goal" && penaltyOpen) kicks.back() = event["side"] == "blue";
        if (kind == "goal" || kind == "restart") penaltyOpen = false;
        if (kind == "restart" && event["restart"] == "penalty" && event["side"] == "blue") {
            kicks.push_back(false);
            penaltyOpen = true;
        }
    }
    return kicks;
}

// The scripted user's swipes are a hand's: over World Cup finals, which bring penalties and
// shoot-outs, some of his kicks go in and some do not. Twelve seeds of which several bring the
// user penalties (most finals bring none).
TEST(TutorialProgramTest, TheUsersPenaltiesSometimesGoInAndSometimesNot) {
    constexpr int kFirst = 25, kLast = 36;
    const testsupport::TempFolder folder;
    const Ran ran = RunSim("--tutorial --mode country --cup-stage 2 --frame-length 0.04 --seeds " + std::to_string(kFirst) +
                           "-" + std::to_string(kLast) + " --jobs 6 --events '" + folder.Path().string() + "'");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    int scored = 0;
    int missed = 0;
    for (int seed = kFirst; seed <= kLast; ++seed) {
        for (const bool in : UsersPenalties(testsupport::FileText(folder / ("seed-" + std::to_string(seed) + ".jsonl"))))
            ++(in ? scored : missed);
    }
    EXPECT_GT(scored, 0);
    EXPECT_GT(missed, 0);
}

}  // namespace
