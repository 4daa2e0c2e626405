// Runs the built game as its players start it: headless from a fresh data folder to the main
// menu, counting one launch per run, and offscreen for screenshots of the loading scene and the
// stand-in main menu, compared with their references, and of a screen reached by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/render/PngCodec.h"
#include "engine/store/KeyValueStore.h"
#include "tests/apps/ProgramRun.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kReferences = FOOTBALL_GAME_SCREENSHOT_REFERENCES_DIR;
const std::filesystem::path kOutput = FOOTBALL_GAME_SCREENSHOT_OUTPUT_DIR;
constexpr int kTolerance = 16;

using Ran = testsupport::ProgramRun;

// The game with the arguments, on SDL's offscreen driver and Mesa's software renderer (so that
// every machine draws the same pixels). In sanitizer builds the leak checker looks on: the game
// itself tells it of the libraries' own memory, so a clean run exits 0.
Ran RunGame(const std::string& args) {
    return testsupport::RunProgram(FOOTBALL_GAME_PROGRAM, args,
                                   "SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0 ");
}

int LaunchCount(const std::filesystem::path& dataDir) {
    const engine::KeyValueStore store(dataDir / "football.db");
    return store.GetInt("Has_Played_Game_Times_For_More_Game", -1);
}

TEST(GameProgramTest, EachRunGoesToTheMainMenuAndCountsOneLaunch) {
    const testsupport::TempFolder data;
    for (const int launches : {1, 2}) {
        const Ran ran = RunGame("--headless --frames 300 --data-dir '" + data.Path().string() + "'");
        ASSERT_EQ(ran.exitCode, 0) << ran.out;
        EXPECT_NE(ran.out.find("scene \"UIScene\""), std::string::npos) << ran.out;
        EXPECT_NE(ran.out.find("screens showing: UI_MainMenu"), std::string::npos) << ran.out;
        EXPECT_EQ(LaunchCount(data.Path()), launches);
    }
}

// Without a display the game runs headless after one line on standard error that says so; what
// the libraries print on such a machine (a missing runtime folder) goes to the log, not there.
TEST(GameProgramTest, WithoutADisplayOneLineSaysSoBeforeTheHeadlessRunsSummary) {
    const testsupport::TempFolder data;
    const Ran ran = testsupport::RunProgram(FOOTBALL_GAME_PROGRAM, "--frames 10 --data-dir '" + data.Path().string() + "'",
                                            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                                            "XDG_STATE_HOME='" + data.Path().string() + "' ASAN_OPTIONS=detect_leaks=0 ");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(ran.err.rfind("football: no display to open a window on", 0), 0u) << ran.err;
    EXPECT_NE(ran.err.find("--screenshot FILE.png --frames N"), std::string::npos) << ran.err;
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    EXPECT_EQ(ran.out.rfind("ran 10 frames headless", 0), 0u) << ran.out;
}

TEST(GameProgramTest, ATapOnTheOptionsButtonOpensTheOptions) {
    const testsupport::TempFolder data;
    const Ran ran = RunGame("--headless --tap UI_MainMenu/bt_Options@200 --frames 400 --data-dir '" + data.Path().string() + "'");
    ASSERT_EQ(ran.exitCode, 0) << ran.out;
    EXPECT_NE(ran.out.find("screens showing: UI_Options"), std::string::npos) << ran.out;
}

// A screen template missing from the shipped assets, or one that cannot be used, stops the game at
// its start with the file named and a failing exit, instead of leaving the player on an empty
// screen.
TEST(GameProgramTest, AMissingOrBrokenScreenTemplateStopsTheGameNamingIt) {
    const std::pair<const char*, const char*> cases[] = {{"UI_MainMenu.json", "is missing"},
                                                         {"UI_Options.json", "is not a JSON object"}};
    for (const auto& [file, problem] : cases) {
        SCOPED_TRACE(file);
        const testsupport::TempFolder folder;
        const std::filesystem::path assets = folder / "assets";
        std::filesystem::copy(FOOTBALL_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
        const std::filesystem::path broken = assets / "UIPrefab" / file;
        std::filesystem::remove(broken);
        if (std::string(problem) != "is missing") folder.Write("assets/UIPrefab/" + std::string(file), "{\"name\":");
        const Ran ran = testsupport::RunProgram(FOOTBALL_GAME_PROGRAM,
                                                "--headless --frames 10 --data-dir '" + (folder / "data").string() + "'",
                                                "FOOTBALL_ASSETS='" + assets.string() + "' ");
        EXPECT_EQ(ran.exitCode, 1);
        EXPECT_NE(ran.err.find("the screen template " + broken.string() + " " + problem + "; the game cannot start"),
                  std::string::npos)
            << ran.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "data" / "football.db")) << "stopped before the store";
    }
}

// The taps of a screenshot reach the screens as in a headless run: the picture is of the options,
// not of the main menu it would show without them.
TEST(GameProgramTest, AScreenshotTakesTheTapsAsAHeadlessRunDoes) {
    const testsupport::TempFolder data;
    const std::filesystem::path shot = data.Path() / "options.png";
    const Ran ran = RunGame("--screenshot '" + shot.string() + "' --frames 400 --tap UI_MainMenu/bt_Options@200 --width 800 "
                            "--height 480 --data-dir '" + data.Path().string() + "'");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    std::string error;
    const auto actual = engine::PngCodec::ReadFile(shot, error);
    ASSERT_TRUE(actual) << error;
    const auto menu = engine::PngCodec::ReadFile(kReferences / "menu-800x480.png", error);
    ASSERT_TRUE(menu) << error;
    const engine::testing::ImageComparison comparison = engine::testing::CompareImages(*menu, *actual, kTolerance);
    ASSERT_TRUE(comparison.sameSize);
    EXPECT_GT(comparison.differingPixels, 800 * 480 / 4) << "the options cover the menu";
}

struct ShotCase {
    std::string name;  // the loading scene or the menu
    std::string frames;
    int width, height;
    std::string File() const { return name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png"; }
    friend void PrintTo(const ShotCase& shot, std::ostream* os) { *os << shot.File(); }
};

class GameScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(GameScreenshotTest, LooksAsItsReference) {
    const ShotCase& shot = GetParam();
    static const testsupport::TempFolder data;
    std::filesystem::create_directories(kOutput);
    const std::filesystem::path actualFile = kOutput / shot.File();
    const Ran ran = RunGame(shot.frames + " --width " + std::to_string(shot.width) + " --height " +
                            std::to_string(shot.height) + " --data-dir '" + data.Path().string() +
                            "' --screenshot '" + actualFile.string() + "'");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    std::string error;
    const auto actual = engine::PngCodec::ReadFile(actualFile, error);
    ASSERT_TRUE(actual) << error;
    const auto reference = engine::PngCodec::ReadFile(kReferences / shot.File(), error);
    ASSERT_TRUE(reference) << error;
    const engine::testing::ImageComparison comparison = engine::testing::CompareImages(*reference, *actual, kTolerance);
    if (comparison.Matches()) return;
    if (comparison.sameSize) engine::PngCodec::WriteFile(kOutput / ("diff-" + shot.File()), comparison.diff, error);
    ADD_FAILURE() << shot.File() << " differs from its reference in " << comparison.differingPixels
                  << " pixels (largest " << comparison.largestDifference << "); see " << actualFile;
}

// The loading scene while the menus load (its fourth frame), and the menu once the curtain is gone.
INSTANTIATE_TEST_SUITE_P(Scenes, GameScreenshotTest,
                         ::testing::Values(ShotCase{"loading", "--frames 4 --frame-length 0.15", 800, 480},
                                           ShotCase{"loading", "--frames 4 --frame-length 0.15", 1280, 720},
                                           ShotCase{"menu", "--frames 40 --frame-length 0.05", 800, 480},
                                           ShotCase{"menu", "--frames 40 --frame-length 0.05", 1280, 720}),
                         [](const auto& info) {
                             return info.param.name + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
