/*
 * Feeds argument lists to ParseCommandLine and checks the two sides of its answer: options that
 * hold a value when the arguments are accepted, or no options and an error text when they are
 * refused. The parsing tests start no game, though the screenshot cases depend on what is on the
 * disk while parsing. The last test skips the parser: it fills PlayOptions by hand, builds a
 * GameLaunch on a headless main loop and checks that the TV setting lasts as long as the launch
 * does.
 */
#include <gtest/gtest.h>

#include "apps/football/CommandLine.h"
#include "apps/football/GameLaunch.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/host/Host.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/support/TempFolder.h"

namespace football {
namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
    // The seed shows that a value may itself begin with a dash: -7 is read as the number, not as
    // another flag.
    const ParsedCommandLine parsed = ParseCommandLine(
        {"--headless", "--frames", "100", "--frame-length", "0.02", "--seed", "-7", "--data-dir", "/tmp/x", "--version"});
    // An ASSERT, not an EXPECT: the next line dereferences the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const PlayOptions& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 100);
    EXPECT_FLOAT_EQ(o.frameLength, 0.02f);
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(o.help);

    // With no arguments, frames and seed stay unset rather than becoming 0, so a caller can tell
    // "not given" from a given value; HeadlessFrames() then supplies the default.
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
    // The upper-case ending is deliberate: .PNG is accepted as well as .png, and the path is kept
    // as it was typed.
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
    // A folder with a picture's name, so that the path ends in .png and exists but is no plain
    // file.
    std::filesystem::create_directory(folder.Path() / "taken.png");
    // The first three cases name a writable path, so only the frames or --headless can be the
    // cause of the refusal; the later ones ask for 3 frames, so only the path can. The long name
    // has 250 + 4 = 254 characters, which fits the usual limit of 255, so it is the longer
    // temporary name that does not.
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
        // The picture's temporary file cannot be made: a name too long for it, a folder that
        // takes no files.
        {"--screenshot", (folder.Path() / (std::string(250, 's') + ".png")).string(), "--frames", "3"},
        {"--screenshot", "/proc/shot.png", "--frames", "3"},
    };
    for (const auto& args : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(args);
        // The first case has only two arguments, so args[3] is read only where it exists.
        EXPECT_FALSE(parsed.options) << args[1] << " " << (args.size() > 3 ? args[3] : "");
        EXPECT_FALSE(parsed.error.empty()) << args[1];
    }
}

TEST(CommandLineTest, ReadsEveryTapOfAHeadlessRunOrAScreenshot) {
    for (const std::vector<std::string>& run : {std::vector<std::string>{"--headless"},
                                                std::vector<std::string>{"--screenshot", "shot.png", "--frames", "300"}}) {
        std::vector<std::string> args = run;
        // Repeated taps add up in the order given, not sorted by frame: 200 stays ahead of 3. Each
        // splits at the @ into a target, which may be a path, and a frame number.
        for (const char* tap : {"--tap", "bt_League@200", "--tap", "UI_MainMenu/bt_League@3"}) args.push_back(tap);
        const ParsedCommandLine parsed = ParseCommandLine(args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->taps,
                  (std::vector<ScreenTap>{{"bt_League", 200}, {"UI_MainMenu/bt_League", 3}}));
    }
}

TEST(CommandLineTest, RefusesWhatItCannotRead) {
    // Numbers must be read to their last character (10x fails) and fit their type: 99999999999 is
    // beyond a 32-bit int's 2147483647. A tap needs a frame of at least 1 and a path with no empty
    // part, and the last case is well formed but lacks the headless run or screenshot that taps
    // require.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "10x"},
        {"--frame-length", "0"},
        {"--frame-length", "nan"},
        {"--frame-length", "inf"},
        {"--seed", "99999999999"},
        {"--data-dir", ""},
        {"--width", "159"},
        {"--height", "8193"},
        {"--width", "wide"},
        {"--window"},
        {"--headless", "--tap", "bt_League"},
        {"--headless", "--tap", "bt_League@"},
        {"--headless", "--tap", "bt_League@0"},
        {"--headless", "--tap", "bt_League@ten"},
        {"--headless", "--tap", "@20"},
        {"--headless", "--tap", "UI_MainMenu//bt_League@20"},
        {"--headless", "--tap", "bt_League/@20"},
        {"--tap", "bt_League@20"},
    };
    for (const auto& args : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args.back();
        EXPECT_FALSE(parsed.error.empty()) << args.back();
    }
}

// The game takes the simulation's range of frame lengths: on shorter frames no logic step runs
// without replays, and far longer ones overflow the clocks.
TEST(CommandLineTest, FrameLengthsOutsideTheStepRangeAreRefusedWithTheReason) {
    // The lower bound is itself refused, while the upper bound, 1, is accepted below.
    for (const char* length : {"0.001", "0.0005", "1.5", "1e30"}) {
        const ParsedCommandLine parsed = ParseCommandLine({"--frame-length", length});
        EXPECT_FALSE(parsed.options) << length;
        // Matches part of the message, so rewording this range in the parser means changing it
        // here too.
        EXPECT_NE(parsed.error.find("more than 0.001 s (no logic step runs on shorter ones) and at most 1 s"),
                  std::string::npos)
            << parsed.error;
    }
    for (const char* length : {"0.0011", "1"}) EXPECT_TRUE(ParseCommandLine({"--frame-length", length}).options) << length;
}

TEST(GameLaunchTest, WithTheTvFlagTheHostIsATvBoxForTheRun) {
    // Declared outside the inner block, so the data folder outlives the loop and the launch that
    // use it.
    const testsupport::TempFolder data;
    PlayOptions options;
    options.dataDir = data.Path().string();
    options.tv = true;
    engine::HeadlessBackend backend;
    {
        engine::MainLoop loop(backend);
        // Needs a name: an unnamed temporary would be destroyed at the end of this statement,
        // before the checks. No frame is run, so the TV setting must be in place once the
        // constructor returns.
        const GameLaunch launch(options);
        EXPECT_TRUE(engine::Host::Services().IsTvMode());
        EXPECT_TRUE(AndroidZandorInteract::IsTVModeGame) << "the host bridge of the launch scene asked";
    }
    // The block's end destroys the launch first and then the loop, in reverse order of their
    // making; the host must no longer report a TV box, or the setting would leak into later tests
    // in the same process.
    EXPECT_FALSE(engine::Host::Services().IsTvMode());
}

}  // namespace
}  // namespace football
