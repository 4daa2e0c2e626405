#include <gtest/gtest.h>

#include "apps/football/CommandLine.h"
#include "apps/football/HeadlessRun.h"
#include "engine/core/Clock.h"
#include "tests/support/TempFolder.h"

namespace football {
namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
    const ParsedCommandLine parsed = ParseCommandLine(
        {"--headless", "--frames", "100", "--frame-length", "0.02", "--seed", "-7", "--data-dir", "/tmp/x", "--version"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const PlayOptions& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 100);
    EXPECT_FLOAT_EQ(o.frameLength, 0.02f);
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(o.help);

    const ParsedCommandLine none = ParseCommandLine({});
    ASSERT_TRUE(none.options);
    EXPECT_EQ(none.options->frames, PlayOptions::kDefaultFrames);
    EXPECT_FALSE(none.options->seed);
}

TEST(CommandLineTest, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "10x"},
        {"--frame-length", "0"},
        {"--frame-length", "nan"},
        {"--seed", "99999999999"},
        {"--data-dir", ""},
        {"--window"},
    };
    for (const auto& args : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty()) << args[0];
    }
}

TEST(HeadlessRunTest, PlaysTheFramesItIsAskedForInAMatch) {
    const testsupport::TempFolder data;
    PlayOptions options;
    options.frames = 100;
    options.frameLength = 0.05f;
    options.seed = 1;
    options.dataDir = data.Path().string();
    const HeadlessSummary summary = RunHeadless(options);
    engine::Clock::SetSource(nullptr);
    EXPECT_EQ(summary.frames, 100);
    EXPECT_NEAR(summary.virtualSeconds, 5.0f, 1e-3f);
    EXPECT_EQ(summary.scene, "football");
    ASSERT_TRUE(summary.matchBuilt);
    EXPECT_EQ(summary.clockStage, 0);
    // The 800 x 480 screen's tier has no replays: one logic step of each frame's length.
    EXPECT_EQ(summary.logicSteps, 100);
    EXPECT_NE(Describe(summary).find("; match: clock stage 0, score 0:0, 100 logic steps"), std::string::npos);
}

}  // namespace
}  // namespace football
