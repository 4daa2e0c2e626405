/*
 * Checks reading text files below an asset root that is either set in code or named by the
 * environment. Every test gets a temporary folder with the root one level down, which leaves room
 * for a file outside the root. The root is shared by the whole process, so TearDown empties it
 * before the folder is removed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/TextAssets.h"

namespace engine {
namespace {

class TextAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: CTest runs tests side by side.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("text-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        root = folder / "assets";
        std::filesystem::create_directories(root / "Configure");
        std::ofstream(root / "Configure" / "players.txt") << "1,Keeper\n2,Back\n";
        TextAssets::SetRoot(root);
    }
    void TearDown() override {
        TextAssets::SetRoot({});
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::filesystem::path root;
};

TEST_F(TextAssetsTest, ReadsTheTextFileOfAResourcePath) {
    EXPECT_EQ(TextAssets::Read("Configure/players"), "1,Keeper\n2,Back\n");
    // Locate only puts the path together: no such file was created, and the given extension is
    // used as it stands.
    EXPECT_EQ(TextAssets::Locate("UIPrefab/UI_Help", ".json"), root / "UIPrefab" / "UI_Help.json");
}

TEST_F(TextAssetsTest, MissingOrEscapingPathsGiveNothingAndAWarning) {
    // This file really exists one level above the root, so "../secret" would give its text if the
    // path were merely joined.
    std::ofstream(folder / "secret.txt") << "outside";
    // A folder under the name of a text file: the path exists but holds no text to read.
    std::filesystem::create_directory(root / "Configure" / "teamClub.txt");
    const char* cases[] = {"Configure/nobody", "Configure/teamClub", "../secret", "Configure/../../x", "/etc/hostname"};
    for (const char* path : cases) {
        // A new capture for each path, so the count of one belongs to that path alone.
        LogCapture log;
        EXPECT_EQ(TextAssets::Read(path), std::nullopt) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << path;
    }
}

TEST_F(TextAssetsTest, TheEnvironmentNamesTheRootUnlessOneIsSet) {
    // SetUp has set a root, which would win over the variable; an empty one gives way to it.
    TextAssets::SetRoot({});
    setenv("FOOTBALL_ASSETS", root.c_str(), 1);
    EXPECT_EQ(TextAssets::Root(), root);
    EXPECT_TRUE(TextAssets::Read("Configure/players").has_value());
    unsetenv("FOOTBALL_ASSETS");
    // The variable is looked up again on each call, so removing it shows at once.
    EXPECT_NE(TextAssets::Root(), root);
}

}  // namespace
}  // namespace engine
