// A store file that cannot be used now (locked, unreadable, on a full disk, in a folder that
// cannot be written) is not damaged: it is left byte for byte as it is, the run keeps its values
// in memory after one error line, and the next start with the fault gone finds the game.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/FileSystemFaults.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <functional>
#include <set>
#include <string>

namespace {

using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;
using testsupport::FileText;

namespace fs = std::filesystem;

const char kTeam[] = R"({"ID":3,"name":"Kestrels"})";

void WritePlayedGame(const fs::path& file) {
    KeyValueStore store(file);
    store.SetInt("My_Sum_Coins_Name", 777777);
    store.SetInt("Club_Mode_Played_Sum_Number_Name", 12);
    store.SetString("My_Club_Team_String_Name", kTeam);
}

void ExpectPlayedGame(const KeyValueStore& store) {
    EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 400), 777777);
    EXPECT_EQ(store.GetInt("Club_Mode_Played_Sum_Number_Name", 0), 12);
    EXPECT_EQ(store.GetString("My_Club_Team_String_Name", ""), kTeam);
}

// The names of the entries of a folder.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

struct Fault {
    const char* name;
    // What the error line says.
    const char* reason;
    std::function<void(const fs::path& file)> make;
    std::function<void(const fs::path& file)> mend;
};

const Fault kFaults[] = {
    {"an unreadable file", "unable to open database file",
     [](const fs::path& file) { fs::permissions(file, fs::perms::none); },
     [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }},
    {"a folder that cannot be written", "readonly database",
     [](const fs::path& file) { fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec); },
     [](const fs::path& file) { fs::permissions(file.parent_path(), fs::perms::owner_all); }},
    {"a full disk", "disk I/O error",
     [](const fs::path&) { storefaults::SetDiskFull(true); },
     [](const fs::path&) { storefaults::SetDiskFull(false); }},
};

TEST(StoreOpenFailureTest, AFileThatCannotBeUsedNowIsLeftAsItIsAndFoundAgainOnceItCan) {
    storefaults::Install();
    testsupport::RunUnprivileged([] {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(fault.name);
            const testsupport::TempFolder folder;
            const fs::path file = folder / "saves" / "game.db";
            WritePlayedGame(file);
            const std::string bytes = FileText(file);

            fault.make(file);
            {
                LogCapture capture;
                {
                    KeyValueStore store(file);
                    EXPECT_TRUE(store.File().empty());
                    EXPECT_FALSE(store.HasKey("My_Sum_Coins_Name"));
                    store.SetInt("My_Sum_Coins_Name", 400);
                    EXPECT_FALSE(store.Save());
                    EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 400);
                }
                ASSERT_EQ(capture.Count(LogLevel::Error), 1);
                const std::string& line = capture.Lines().front().text;
                EXPECT_NE(line.find(file.string()), std::string::npos) << line;
                EXPECT_NE(line.find(fault.reason), std::string::npos) << line;
                EXPECT_NE(line.find("left as it is"), std::string::npos) << line;
            }
            fault.mend(file);

            // The file is as it was; a failed open may leave SQLite's empty journal files, but
            // nothing is set aside.
            EXPECT_EQ(FileText(file), bytes);
            for (const std::string& name : Entries(file.parent_path())) EXPECT_EQ(name.find("damaged"), std::string::npos);
            LogCapture capture;
            KeyValueStore store(file);
            EXPECT_EQ(capture.Count(LogLevel::Error), 0);
            ExpectPlayedGame(store);
        }
    });
}

// The unprivileged part has a folder of its own to work in whatever temporary folder the tests
// run with, also one only its owner may enter (as mktemp -d makes it).
TEST(StoreOpenFailureTest, TheUnprivilegedPartWorksUnderATemporaryFolderClosedToOthers) {
    const testsupport::TempFolder closed;
    ASSERT_EQ(fs::status(closed.Path()).permissions() & fs::perms::others_all, fs::perms::none);
    const char* const callers = getenv("TMPDIR");
    const std::string before = callers != nullptr ? callers : "";
    setenv("TMPDIR", closed.Path().c_str(), 1);
    testsupport::RunUnprivileged([] {
        const testsupport::TempFolder folder;
        ASSERT_FALSE(folder.Path().empty());
        KeyValueStore store(folder / "game.db");
        store.SetInt("My_Sum_Coins_Name", 400);
        EXPECT_TRUE(store.Save());
    });
    if (callers != nullptr) {
        setenv("TMPDIR", before.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

TEST(StoreOpenFailureTest, AStoreLockedByAnotherProgramIsLeftAlone) {
    const testsupport::TempFolder folder;
    const fs::path file = folder / "game.db";
    WritePlayedGame(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be opened (database is locked)"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(store.File().empty());
        EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 0);
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"game.db"});
    ExpectPlayedGame(KeyValueStore(file));
}

// Something that is no file where the store should be is not the store's to move or replace.
TEST(StoreOpenFailureTest, AFolderWhereTheStoreOrItsFolderShouldBeIsLeftAlone) {
    const testsupport::TempFolder folder;
    folder.Write("game.db/inside", "kept");
    folder.Write("blocker", "a file where a folder should be");
    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {folder / "game.db", "unable to open database file"},
        {folder / "blocker" / "football" / "football.db", "its folder cannot be created"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        LogCapture capture;
        KeyValueStore store(c.file);
        EXPECT_TRUE(store.File().empty());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.reason));
        store.SetInt("My_Sum_Points_Name", 5);
        EXPECT_EQ(store.GetInt("My_Sum_Points_Name", 0), 5);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(FileText(folder / "game.db" / "inside"), "kept");
    EXPECT_EQ(FileText(folder / "blocker"), "a file where a folder should be");
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"blocker", "game.db"}));
}

}  // namespace
