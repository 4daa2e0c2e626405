// A new player's first launch, as scripts/test runs it in a build folder where nothing but this
// program and the game have been built: so a file the game reads at run time that its own target
// does not make is missing here. On a user's first start (empty data and state folders) the game's
// screenshot of the main menu at 800 x 480 after 600 frames shows the menu with its art, as its
// reference does, and neither its log nor its standard error names a missing or unreadable file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/render/PngCodec.h"
#include "tests/apps/ProgramRun.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kReferences = FOOTBALL_GAME_SCREENSHOT_REFERENCES_DIR;
const std::filesystem::path kOutput = FOOTBALL_FIRST_LAUNCH_OUTPUT_DIR;
constexpr int kTolerance = 16;

// The lines of the text that tell of a file the game looked for and did not have.
void ExpectNothingMissing(const std::string& text, const std::string& where) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool missing = line.find("not found") != std::string::npos || line.find("cannot be read") != std::string::npos;
        EXPECT_FALSE(missing) << where << ": " << line;
    }
}

TEST(FirstLaunchTest, TheMainMenuOfAFirstStartIsDrawnWithItsArtAndNoFileIsMissing) {
    const testsupport::TempFolder home;
    std::filesystem::create_directories(kOutput);
    const std::filesystem::path shot = kOutput / "menu-800x480.png";
    std::filesystem::remove(shot);
    // Mesa's software renderer draws the same pixels on every machine; the leak checker of
    // sanitizer builds is left out, as the graphics drivers keep memory of their own to the end.
    const testsupport::ProgramRun ran = testsupport::RunProgram(
        FOOTBALL_GAME_PROGRAM, "--screenshot '" + shot.string() + "' --frames 600 --width 800 --height 480",
        "XDG_DATA_HOME='" + (home / "data").string() + "' XDG_STATE_HOME='" + (home / "state").string() +
            "' LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=0 ");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    ExpectNothingMissing(testsupport::FileText(home / "state" / "football" / "football.log"), "the log");
    ExpectNothingMissing(ran.err, "standard error");
    std::string error;
    const auto frame = engine::PngCodec::ReadFile(shot, error);
    ASSERT_TRUE(frame) << error;
    engine::testing::ExpectMatchesReference(*frame, kReferences, kOutput, "menu-800x480", kTolerance);
}

}  // namespace
