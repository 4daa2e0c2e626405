#include "tools/placeholder-art/ArtFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace placeholder_art {
namespace {

// A build that draws the same bytes leaves the file and its time stamp alone, so nothing that
// depends on it is rebuilt; other bytes replace it.
TEST(ArtFiles, WritesOnlyWhatChanged) {
    const testsupport::TempFolder folder;
    const std::filesystem::path file = folder / "Texture/Kit/Home.png";
    std::string error;
    ASSERT_TRUE(WriteIfChanged(file, "first", error)) << error;
    EXPECT_EQ(testsupport::FileText(file), "first");

    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(file, old);
    ASSERT_TRUE(WriteIfChanged(file, "first", error)) << error;
    EXPECT_EQ(std::filesystem::last_write_time(file), old);

    ASSERT_TRUE(WriteIfChanged(file, "firs", error)) << error;
    EXPECT_EQ(testsupport::FileText(file), "firs");
    ASSERT_TRUE(WriteIfChanged(file, "other", error)) << error;
    EXPECT_EQ(testsupport::FileText(file), "other");
}

TEST(ArtFiles, AFileThatCannotBeWrittenIsReported) {
    const testsupport::TempFolder folder;
    const std::filesystem::path blocker = folder.Write("Texture", "a file where a folder should be");
    std::string error;
    EXPECT_FALSE(WriteIfChanged(blocker / "Kit.png", "bytes", error));
    EXPECT_NE(error.find("Kit.png"), std::string::npos);
}

}  // namespace
}  // namespace placeholder_art
