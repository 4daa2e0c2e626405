#include <gtest/gtest.h>

#include "engine/core/RegularFile.h"
#include "tests/support/TempFolder.h"

#include <sys/stat.h>

#include <string>

namespace {

// Only a regular file is read; anything else in its place is refused with the reason and never
// blocks or throws (a pipe without a writer, a device that never ends).
TEST(RegularFileTest, ReadsARegularFileAndRefusesAnythingElseWithTheReason) {
    const testsupport::TempFolder folder;
    const std::string bytes("clips\0and more", 14);
    folder.Write("Player.json", bytes);
    std::filesystem::create_directory(folder / "Folder.json");
    ASSERT_EQ(mkfifo((folder / "Pipe.json").c_str(), 0600), 0);
    std::string problem;
    EXPECT_EQ(engine::ReadRegularFile(folder / "Player.json", problem), bytes);

    const std::pair<std::filesystem::path, const char*> refused[] = {
        {folder / "Missing.json", "no such file"},
        {folder / "Folder.json", "a folder, not a file"},
        {folder / "Pipe.json", "a pipe, not a file"},
        {"/dev/zero", "a device, not a file"},
    };
    for (const auto& [file, reason] : refused) {
        problem.clear();
        EXPECT_EQ(engine::ReadRegularFile(file, problem), std::nullopt) << file;
        EXPECT_EQ(problem, reason) << file;
    }
}

}  // namespace
