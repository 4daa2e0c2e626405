#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/DamagedStoreFile.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using engine::Clock;
using engine::CountingTickSource;
using engine::DamagedStoreName;
using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

std::string RandomBytes(std::size_t count, uint32_t seed) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        byte = static_cast<char>(seed);
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DamagedStoreTest : public ::testing::Test {
protected:
    // Damaged files are named after the local time: 2026-01-01 12:00:00 on this clock.
    void SetUp() override { Clock::SetSource(std::make_unique<CountingTickSource>(0)); }
    void TearDown() override { Clock::SetSource(nullptr); }

    testsupport::TempFolder folder;
    const std::filesystem::path file = folder / "game.db";
};

TEST_F(DamagedStoreTest, RandomBytesAreKeptAsideAndAFreshStoreStarts) {
    const std::string garbage = RandomBytes(8192, 7);
    WriteFile(file, garbage);
    {
        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "game.db is damaged or unreadable"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept as " + (folder / "game.db.damaged-20260101-120000").string()));
        EXPECT_EQ(store.File(), file);
        EXPECT_FALSE(store.HasKey("My_Sum_Coins_Name"));
        store.SetInt("My_Sum_Coins_Name", 400);
    }
    EXPECT_EQ(ReadFile(folder / "game.db.damaged-20260101-120000"), garbage);
    {
        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 400);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
    // Damaged again within the same second: the first file is not overwritten.
    WriteFile(file, RandomBytes(4096, 9));
    LogCapture capture;
    KeyValueStore store(file);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept as " + (folder / "game.db.damaged-20260101-120000-1").string()));
    EXPECT_EQ(ReadFile(folder / "game.db.damaged-20260101-120000"), garbage);
}

TEST_F(DamagedStoreTest, DamagedPagesFailTheCheckAndTheFileIsKept) {
    {
        KeyValueStore store(file);
        for (int i = 0; i < 400; ++i) store.SetString("Teammates_Initial_Datas_String_Name" + std::to_string(i), std::string(200, 'x'));
    }
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 4u * 4096);
    bytes.replace(2 * 4096, 2048, RandomBytes(2048, 3));  // the header page stays sound
    WriteFile(file, bytes);

    LogCapture capture;
    KeyValueStore store(file);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "game.db is damaged or unreadable"));
    EXPECT_EQ(ReadFile(folder / "game.db.damaged-20260101-120000"), bytes);
    EXPECT_FALSE(store.HasKey("Teammates_Initial_Datas_String_Name0"));
    store.SetInt("Fresh", 1);
    EXPECT_TRUE(store.Save());
}

TEST_F(DamagedStoreTest, AnUnreadableStoreMovesAsideWithItsJournalSoNoneIsReplayedIntoTheFreshOne) {
    std::filesystem::create_directory(file);  // cannot be opened as a file at all
    WriteFile(file / "inside", "kept");
    const std::string journal = RandomBytes(4096, 5);
    WriteFile(folder / "game.db-wal", journal);
    {
        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "game.db is damaged or unreadable"));
        store.SetInt("Fresh", 1);
    }
    EXPECT_EQ(ReadFile(folder / "game.db.damaged-20260101-120000" / "inside"), "kept");
    EXPECT_EQ(ReadFile(folder / "game.db.damaged-20260101-120000-wal"), journal);
    LogCapture capture;
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("Fresh", 0), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(DamagedStoreTest, AFolderThatCannotBeCreatedKeepsTheStoreInMemory) {
    WriteFile(folder / "blocker", "a file where a folder should be");
    LogCapture capture;
    KeyValueStore store(folder / "blocker" / "football" / "football.db");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be created"));
    EXPECT_TRUE(store.File().empty());
    store.SetInt("My_Sum_Points_Name", 5);
    EXPECT_EQ(store.GetInt("My_Sum_Points_Name", 0), 5);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(folder / "blocker"), "a file where a folder should be");
}

TEST_F(DamagedStoreTest, AStoreLockedByAnotherProgramIsLeftAloneAndNotReplaced) {
    { KeyValueStore(file).SetInt("My_Sum_Coins_Name", 900); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be opened (database is locked)"));
        EXPECT_FALSE(capture.Contains(LogLevel::Error, "damaged"));
        EXPECT_TRUE(store.File().empty());
        EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 0);
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(std::filesystem::exists(folder / "game.db.damaged-20260101-120000"));
    EXPECT_EQ(KeyValueStore(file).GetInt("My_Sum_Coins_Name", 0), 900);
}

TEST(DamagedStoreNameTest, StampsTheLocalTimeAndCountsRepeats) {
    const engine::DateTime when{2024, 3, 5, 7, 8, 9};
    EXPECT_EQ(DamagedStoreName("/data/x.db", when, 0), "/data/x.db.damaged-20240305-070809");
    EXPECT_EQ(DamagedStoreName("/data/x.db", when, 2), "/data/x.db.damaged-20240305-070809-2");
}

}  // namespace
