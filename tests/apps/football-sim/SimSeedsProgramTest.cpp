// football-sim playing many seeds in one call, as its users run it.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimAggregate.h"
#include "tests/apps/football-sim/RunSim.h"
#include "tests/apps/football-sim/StartedSim.h"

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
    const Ran ran = RunSim("--json --seeds 12253-12254 --mix --jobs 2");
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

// Matches of 1,500 logic steps (a few seconds each), six of them two at a time.
constexpr const char* kShortSeeds = "--seeds 1-6 --jobs 2 --frame-length 0.04 --max-steps 1500";

// Ctrl-C (SIGINT to the terminal's whole foreground group, the children too) and SIGTERM (to the
// run alone) stop a run of seeds: each seed's line came as it ended, and once stopped the run has
// waited for its children and left none of its temporary folders (its own with the finished
// seeds' outputs, the running children's stores) behind, exiting 130 or 143.
TEST(SimSeedsProgramTest, ASignalStopsTheSeedsAndLeavesNothingBehind) {
    struct Case {
        int signal;
        bool wholeGroup;
        int exitCode;
        const char* why;
    };
    for (const Case& c : {Case{SIGINT, true, 130, "stopped by SIGINT"}, Case{SIGTERM, false, 143, "stopped by SIGTERM"}}) {
        SCOPED_TRACE(c.why);
        const testsupport::TempFolder folder;
        const std::filesystem::path temporary = folder / "tmp";
        std::filesystem::create_directories(temporary);
        StartedSim sim(kShortSeeds, temporary, folder / "stderr.txt");
        const std::string first = sim.NextLine();
        EXPECT_EQ(first.rfind("seed 1: club", 0), 0u) << first;
        ASSERT_TRUE(sim.Running()) << "the first line came only at the end";
        // When the second seed ended with the first, the next two start just after the line.
        std::vector<pid_t> children = sim.Children();
        for (int wait = 0; children.empty() && wait < 500 && sim.Running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            children = sim.Children();
        }
        EXPECT_FALSE(children.empty());
        EXPECT_FALSE(std::filesystem::is_empty(temporary));

        EXPECT_EQ(sim.Stop(c.signal, c.wholeGroup), c.exitCode);
        EXPECT_NE(testsupport::FileText(folder / "stderr.txt").find(std::string("football-sim: ") + c.why),
                  std::string::npos);
        for (const pid_t child : children) EXPECT_TRUE(kill(child, 0) != 0 && errno == ESRCH) << child;
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(temporary)) left.push_back(entry.path().string());
        EXPECT_EQ(left, std::vector<std::string>{});
    }
}

// On a terminal standard error shows how many seeds have ended and how fast; elsewhere it shows
// nothing (the runs above print nothing there).
TEST(SimSeedsProgramTest, OnATerminalTheSeedsShowTheirProgress) {
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        execl(FOOTBALL_SIM_PROGRAM, FOOTBALL_SIM_PROGRAM, "--seeds", "1-2", "--jobs", "2", "--frame-length", "0.04",
              "--max-steps", "300", static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string shown;
    char buffer[256];
    // Read until the program has closed the terminal (EIO on Linux).
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) shown.append(buffer, static_cast<size_t>(n));
    close(terminal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    for (const char* text : {"0 of 2 seeds, 0.0 matches/s", "\r2 of 2 seeds, ", " matches/s"})
        EXPECT_NE(shown.find(text), std::string::npos) << text << " in " << shown;
    // The line is taken off at the end.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 4), "\r\033[K") << shown;
}

}  // namespace
