// Two whole matches played with the default settings give, byte for byte, the event files and
// summaries recorded in recorded-matches/: any change of what the match does shows here, so an
// optimisation that is meant to change nothing is proved to change nothing.
//
// The recordings are regenerated only when a change of behaviour is meant, and the commit says so.
// From the worktree, after building the debug preset:
//   for seed in 3 7; do
//     build/debug/apps/football-sim/football-sim --seed $seed \
//       --events tests/apps/football-sim/recorded-matches/seed-$seed.jsonl |
//       grep -v '^wall time ' > tests/apps/football-sim/recorded-matches/seed-$seed.txt
//   done
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/apps/football-sim/RunSim.h"

namespace {

const std::string kRecordings = std::string(FOOTBALL_SOURCE_DIR) + "/tests/apps/football-sim/recorded-matches/";

// The summary without its wall-time line, the one line that differs between two equal runs.
std::string WithoutWallTime(const std::string& summary) {
    std::istringstream lines(summary);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("wall time ", 0) != 0) kept += line + "\n";
    }
    return kept;
}

TEST(RecordedMatchesTest, SeedsThreeAndSevenPlayAsRecorded) {
    const testsupport::TempFolder folder;
    for (const std::string seed : {"3", "7"}) {
        SCOPED_TRACE("seed " + seed);
        const std::string events = (folder / ("seed-" + seed + ".jsonl")).string();
        const Ran ran = RunSim("--seed " + seed + " --events '" + events + "'");
        ASSERT_EQ(ran.exitCode, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(WithoutWallTime(ran.out), testsupport::FileText(kRecordings + "seed-" + seed + ".txt"));
        // Compared as one value, so that a difference does not print thousands of lines.
        EXPECT_TRUE(testsupport::FileText(events) == testsupport::FileText(kRecordings + "seed-" + seed + ".jsonl"))
            << "the event file of seed " << seed << " differs from its recording";
    }
}

}  // namespace
