/*
 * Writes pictures into a temporary folder and then looks at what the folder holds: the picture
 * that was asked for, a link that had the same name, or nothing after a failure. The picture is
 * read back through PngCodec, so the first test covers the whole round trip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/sdl/ScreenshotFile.h"
#include "engine/render/PngCodec.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

TEST(ScreenshotFileTest, WritesThePictureAndNothingElse) {
    const testsupport::TempFolder folder;
    const Image picture(3, 2, {10, 20, 30, 255});
    std::string error;
    ASSERT_TRUE(ScreenshotFile::Write(folder.Path() / "shot.png", picture, error)) << error;
    const auto read = PngCodec::ReadFile(folder.Path() / "shot.png", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, picture);
    // Counting the folder's entries catches a helper file left beside the picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(ScreenshotFileTest, ReplacesALinkOfThatNameInsteadOfWritingThroughIt) {
    const testsupport::TempFolder folder;
    const fs::path elsewhere = folder.Write("notes.txt", "keep me");
    fs::create_symlink(elsewhere, folder.Path() / "shot.png");
    std::string error;
    ASSERT_TRUE(ScreenshotFile::Write(folder.Path() / "shot.png", Image(2, 2, {1, 2, 3, 255}), error)) << error;
    EXPECT_EQ(Contents(elsewhere), "keep me");
    // symlink_status looks at the entry itself. Following a surviving link would find notes.txt,
    // also a regular file, and hide the failure.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "shot.png")));
}

TEST(ScreenshotFileTest, AFailedWriteLeavesNoFileBehind) {
    const testsupport::TempFolder folder;
    std::string error;
    // The picture without pixels is what makes this write fail.
    EXPECT_FALSE(ScreenshotFile::Write(folder.Path() / "shot.png", Image(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace engine
