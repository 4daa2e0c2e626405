// The whole game played headless from a new installation's first launch (PlayThroughRoad). Two
// runs leave the same store; each keeps its store and log in the build tree (playthrough/run-N).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "tests/game/ui/PlayThroughRoad.h"
#include "tests/support/FileText.h"

namespace {

namespace fs = std::filesystem;

// Each run is a launch of the game in a process of its own, as two installations' first launches
// would be: the two play side by side, and their stores are compared when both have ended.
TEST(PlayThroughTest, ANewUserPlaysAFriendlyALeagueMatchAndAWorldCupMatchAndTwoRunsLeaveOneStore) {
    const fs::path runs(FOOTBALL_PLAYTHROUGH_DIR);
    std::vector<pid_t> players;
    for (const char* name : {"run-1", "run-2"}) {
        const pid_t pid = fork();
        ASSERT_NE(pid, -1) << "cannot start a run";
        if (pid == 0) {
            {
                engine::HeadlessBackend backend(playthrough::kFrame);
                playthrough::PlayThrough run(runs / name, backend, backend.ScriptedInput());
                playthrough::PlayTheWholeGame(run);
            }
            std::fflush(stdout);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        players.push_back(pid);
    }
    for (const pid_t pid : players) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a run failed; its failures are printed above";
    }
    const std::string first = testsupport::FileText(runs / "run-1" / "store.txt");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, testsupport::FileText(runs / "run-2" / "store.txt")) << "the stores are kept in " << runs;
}

}  // namespace
