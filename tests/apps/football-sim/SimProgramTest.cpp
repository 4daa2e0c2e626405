// Runs the built football-sim as its users do.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/apps/football-sim/RunSim.h"

namespace {

using Json = nlohmann::ordered_json;

// A whole league match with the stand-in takers reaches GameOver; two runs with the same seed,
// each on a fresh data folder, give the same summary and the same event file.
TEST(SimProgramTest, TwoRunsWithTheSameSeedPlayTheSameWholeLeagueMatch) {
    const testsupport::TempFolder folder;
    std::vector<Json> summaries;
    for (const char* events : {"one.jsonl", "two.jsonl"}) {
        const Ran ran = RunSim("--json --seed 3 --mode club --match-length 240 --frame-length 0.04 --events '" + (folder / events).string() + "'");
        ASSERT_EQ(ran.exitCode, 0) << ran.out;
        const Json summary = Json::parse(ran.out, nullptr, false);
        ASSERT_FALSE(summary.is_discarded()) << ran.out;
        summaries.push_back(summary);
    }
    const Json& summary = summaries.front();
    EXPECT_EQ(summary["end"], "game_over");
    EXPECT_EQ(summary["clock_stage"], "second_half_over");
    EXPECT_EQ(summary["mode"], "club");
    EXPECT_TRUE(summary["shootout"].is_null());
    EXPECT_GT(summary["logic_steps"].get<int>(), 0);
    EXPECT_TRUE(summary.contains("wall_seconds"));
    EXPECT_TRUE(summary.contains("steps_per_second"));
    // The default tier has no replays.
    EXPECT_EQ(summary["replays"], 0);
    EXPECT_EQ(summary["replay_peak_bytes"], 0);
    EXPECT_EQ(WithoutTimings(summaries[0]), WithoutTimings(summaries[1]));

    const std::string events = testsupport::FileText(folder / "one.jsonl");
    EXPECT_EQ(events, testsupport::FileText(folder / "two.jsonl"));
    // A fresh store has the tutorials on; the match tutorial is stored as shown before the match.
    EXPECT_EQ(events.find("\"event\":\"tutorial\""), std::string::npos);
    std::istringstream lines(events);
    int lastStep = 0;
    Json last;
    for (std::string line; std::getline(lines, line);) {
        last = Json::parse(line, nullptr, false);
        ASSERT_FALSE(last.is_discarded()) << line;
        EXPECT_GE(last["step"].get<int>(), lastStep);
        lastStep = last["step"].get<int>();
        EXPECT_TRUE(last.contains("time"));
    }
    EXPECT_EQ(last["event"], "phase");
    EXPECT_EQ(last["to"], "GameOver");
    EXPECT_EQ(lastStep, summary["logic_steps"].get<int>());
}

// On a tier with replays the snapshots of the restarts are kept, in well under 2 MiB, and every
// replay the match shows is seen through to its end.
TEST(SimProgramTest, OnATierWithReplaysTheirMemoryIsReported) {
    const Ran ran = RunSim("--json --seed 2 --quality-tier 3 --frame-length 0.04");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const Json summary = Json::parse(ran.out, nullptr, false);
    ASSERT_FALSE(summary.is_discarded()) << ran.out;
    EXPECT_EQ(summary["end"], "game_over");
    EXPECT_GT(summary["replay_peak_bytes"].get<int>(), 0);
    EXPECT_LT(summary["replay_peak_bytes"].get<int>(), 2 * 1024 * 1024);
    EXPECT_EQ(summary["replays_diverged"], 0);
    EXPECT_EQ(summary["replays"].get<int>() == 0, summary["replay_steps"].get<int>() == 0);
}

TEST(SimProgramTest, ABadCommandLineIsRefusedAndHelpExplainsTheFlags) {
    EXPECT_EQ(RunSim("--teams 40,2").exitCode, 2);
    // No logic step runs on frames this short without replays: the match would never end.
    const Ran tooShort = RunSim("--frame-length 0.001");
    EXPECT_EQ(tooShort.exitCode, 2);
    EXPECT_NE(tooShort.err.find("no logic step runs on shorter ones"), std::string::npos) << tooShort.err;
    const Ran help = RunSim("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--events FILE"), std::string::npos);
    EXPECT_NE(help.out.find("--stand-trace FILE"), std::string::npos);
    EXPECT_NE(help.out.find("--bench N"), std::string::npos);
    for (const char* text : {"--seeds A-B", "--jobs N", "--no-stall-watch", "quality tier seed mod 5",
                             "country with --cup-stage 32, 16, 8,",
                             "match tutorial of a new user's first match as shown",
                             "--tutorial          play each match as a new user's first match"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
}

// A plain run warns of nothing: the user's team has its current record, as the team choice
// would have stored it, and a World Cup group match a draw that holds the user's country, which
// the result screens read (a fresh store has none).
TEST(SimProgramTest, APlainRunPrintsNoWarning) {
    for (const char* args : {"--max-steps 50", "--mode country --cup-stage 32 --teams 5,9 --frame-length 0.04"}) {
        SCOPED_TRACE(args);
        const Ran ran = RunSim(args);
        EXPECT_EQ(ran.exitCode, 0);
        EXPECT_EQ(ran.err, "");
    }
}

// An event file, a stand trace or a store in --data-dir that cannot be written ends the run with
// an error; the game would keep such a store's values in memory, but the run was asked to keep it.
TEST(SimProgramTest, AnOutputThatCannotBeWrittenEndsTheRunWithAnError) {
    const testsupport::TempFolder folder;
    std::filesystem::create_directories(folder / "data" / "football.db");
    const std::string data = (folder / "data").string();
    const std::pair<std::string, std::string> outputs[] = {
        {"--events /dev/full", "football-sim: writing the event file /dev/full failed"},
        {"--stand-trace /dev/full", "football-sim: writing the stand trace /dev/full failed"},
        {"--data-dir '" + data + "'", "football-sim: the store in " + data + " cannot be kept"},
    };
    for (const auto& [args, line] : outputs) {
        SCOPED_TRACE(args);
        const Ran ran = RunSim(args + " --max-steps 300");
        EXPECT_EQ(ran.exitCode, 1);
        EXPECT_NE(ran.err.find(line), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "");
    }
}

// A folder where the clips, a picture or a text asset should be costs a log line, and the match
// is still played.
TEST(SimProgramTest, AFolderWhereAnAssetShouldBeCostsALogLineAndTheMatchIsPlayed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Animations/Player.json", "Player.json cannot be read: a folder, not a file"},
        {"Configure/CanBuyPlayers.txt", "CanBuyPlayers.txt: a folder, not a file"},
        {"Texture/Number/numberBlack.png", "numberBlack.png is not a file; skipped"},
    };
    for (const auto& [entry, line] : cases) {
        SCOPED_TRACE(entry);
        const testsupport::TempFolder folder;
        const std::filesystem::path assets = folder / "assets";
        std::filesystem::copy(FOOTBALL_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
        std::filesystem::remove(assets / entry);
        std::filesystem::create_directories(assets / entry);
        const Ran ran = RunSim("--json --max-steps 300", "FOOTBALL_ASSETS='" + assets.string() + "'");
        EXPECT_EQ(ran.exitCode, 0) << ran.err;
        EXPECT_NE(ran.err.find(line), std::string::npos) << ran.err;
        EXPECT_EQ(Json::parse(ran.out, nullptr, false).value("logic_steps", 0), 300) << ran.out;
    }
}

}  // namespace
