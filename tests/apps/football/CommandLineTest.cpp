#include <gtest/gtest.h>

#include "apps/football/CommandLine.h"
#include "apps/football/GameLaunch.h"
#include "apps/football/HeadlessRun.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/host/Host.h"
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
    EXPECT_EQ(none.options->HeadlessFrames(), PlayOptions::kDefaultHeadlessFrames);
    EXPECT_FALSE(none.options->frames);
    EXPECT_FALSE(none.options->seed);
    EXPECT_EQ(none.options->width, 1280);
    EXPECT_EQ(none.options->height, 720);
    EXPECT_FALSE(none.options->fps);
}

TEST(CommandLineTest, ReadsTheWindowFlags) {
    const testsupport::TempFolder folder;
    const std::string shot = (folder.Path() / "shot.PNG").string();
    const ParsedCommandLine parsed = ParseCommandLine({"--width", "800", "--height", "480", "--tv", "--fps", "--screenshot",
                                                       shot, "--frames", "30", "--controller-mappings", "pads.txt"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const PlayOptions& o = *parsed.options;
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_TRUE(o.tv);
    EXPECT_TRUE(o.fps);
    EXPECT_EQ(o.screenshot, shot);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.controllerMappings, "pads.txt");
}

// A screenshot goes only where a PNG file can be written without making folders or writing over
// something that is not a plain file, and only from frames that are drawn.
TEST(CommandLineTest, RefusesScreenshotsThatCannotBeTaken) {
    const testsupport::TempFolder folder;
    const std::string inFolder = (folder.Path() / "shot.png").string();
    std::filesystem::create_directory(folder.Path() / "taken.png");
    const std::vector<std::vector<std::string>> cases = {
        {"--screenshot", inFolder},
        {"--screenshot", inFolder, "--frames", "0"},
        {"--screenshot", inFolder, "--frames", "3", "--headless"},
        {"--screenshot", (folder.Path() / "shot.jpg").string(), "--frames", "3"},
        {"--screenshot", (folder.Path() / ".png").string(), "--frames", "3"},
        {"--screenshot", (folder.Path() / "missing" / "shot.png").string(), "--frames", "3"},
        {"--screenshot", folder.Path().string() + "/", "--frames", "3"},
        {"--screenshot", (folder.Path() / "taken.png").string(), "--frames", "3"},
        {"--screenshot", "/dev/null.png/x.png", "--frames", "3"},
    };
    for (const auto& args : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args[1] << " " << (args.size() > 3 ? args[3] : "");
        EXPECT_FALSE(parsed.error.empty()) << args[1];
    }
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
        {"--width", "159"},
        {"--height", "8193"},
        {"--width", "wide"},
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

TEST(GameLaunchTest, WithTheTvFlagTheHostIsATvBoxForTheRun) {
    const testsupport::TempFolder data;
    PlayOptions options;
    options.dataDir = data.Path().string();
    options.tv = true;
    engine::HeadlessBackend backend;
    {
        engine::MainLoop loop(backend);
        const GameLaunch launch(options);
        EXPECT_TRUE(engine::Host::Services().IsTvMode());
    }
    EXPECT_FALSE(engine::Host::Services().IsTvMode());
}

}  // namespace
}  // namespace football
