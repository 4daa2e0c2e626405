/*
 * Breaks a store file in several ways and checks that opening it loses nothing: the old file is
 * kept under a name with the time in it, the log says so, and a fresh store takes over the path.
 * The check happens while a KeyValueStore is constructed, so a test writes the damage first,
 * starts capturing the log and only then opens the store. A clock with a fixed start makes the
 * names predictable. The two last tests call the moving and the naming directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/DamagedStoreFile.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace {

using engine::Clock;
using engine::CountingTickSource;
using engine::DamagedStoreName;
using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

// A xorshift generator that keeps the low byte of each step, so the same seed gives the same
// garbage on each run. The seed must not be 0, because shifting and xoring zero gives zero for
// ever.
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

// Replaces whatever the file held, which is how the tests damage a store that is already there.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DamagedStoreTest : public ::testing::Test {
protected:
    // Damaged files are named after the local time: 2026-01-01 12:00:00 on this clock.
    void SetUp() override { Clock::SetSource(std::make_unique<CountingTickSource>(0)); }
    // The clock's source is set through a static call and would otherwise carry over into the
    // tests that follow.
    void TearDown() override { Clock::SetSource(nullptr); }

    // Declared before the path, which is built from it.
    testsupport::TempFolder folder;
    const std::filesystem::path file = folder / "game.db";
};

TEST_F(DamagedStoreTest, RandomBytesAreKeptAsideAndAFreshStoreStarts) {
    const std::string garbage = RandomBytes(8192, 7);
    WriteFile(file, garbage);
    {
        // Has to exist before the store, as the messages are logged during its construction.
        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "game.db is damaged"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept as " + (folder / "game.db.damaged-20260101-120000").string()));
        EXPECT_EQ(store.File(), file);
        EXPECT_FALSE(store.HasKey("My_Sum_Coins_Name"));
        // There is no explicit commit: closing the store at the end of the block has to write the
        // value, and the reopened store below reads it back.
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
    // The clock still gives the same second, so the name is taken and a counter is added to it.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept as " + (folder / "game.db.damaged-20260101-120000-1").string()));
    EXPECT_EQ(ReadFile(folder / "game.db.damaged-20260101-120000"), garbage);
}

TEST_F(DamagedStoreTest, DamagedPagesFailTheCheckAndTheFileIsKept) {
    {
        KeyValueStore store(file);
        // 400 values of 200 characters make at least 80,000 bytes, about twenty pages of 4096, so
        // there are pages to damage beyond the first.
        for (int i = 0; i < 400; ++i) store.SetString("Teammates_Initial_Datas_String_Name" + std::to_string(i), std::string(200, 'x'));
    }
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Overwrites the first half of the third page, from byte 8192 on. With a sound header the file
    // still looks like a database, and it takes the integrity check to find the damage.
    bytes.replace(2 * 4096, 2048, RandomBytes(2048, 3));  // the header page stays sound
    WriteFile(file, bytes);

    LogCapture capture;
    KeyValueStore store(file);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "game.db is damaged (integrity check"));
    EXPECT_EQ(ReadFile(folder / "game.db.damaged-20260101-120000"), bytes);
    // Nothing is salvaged from the pages that were still good; the new store starts empty.
    EXPECT_FALSE(store.HasKey("Teammates_Initial_Datas_String_Name0"));
    store.SetInt("Fresh", 1);
    EXPECT_TRUE(store.Save());
}

// A file with no store in it (no bytes, or a database without the table of entries) is no new
// installation: the user is told that a new game starts, and the file is kept as damage is.
TEST_F(DamagedStoreTest, AFileWithoutAStoreIsKeptAsideAndSaysANewGameStarts) {
    const auto makeEmpty = [this] { WriteFile(file, ""); };
    const auto makeOtherTable = [this] {
        sqlite3* db = nullptr;
        // An ASSERT in here ends only the lambda, not the test that calls it.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {{"no bytes", makeEmpty},
                                                                    {"no table of entries", makeOtherTable}};
    // Counts the files already set aside within this one second: the first case expects the bare
    // name, the second "-1".
    int repeat = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        const std::string before = ReadFile(file);
        const std::string aside =
            (folder / "game.db.damaged-20260101-120000").string() + (repeat > 0 ? "-" + std::to_string(repeat) : "");
        LogCapture capture;
        {
            KeyValueStore store(file);
            // An empty store is reported as a warning, not as an error like damage is.
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "store " + file.string() + " was empty; a new game is started"));
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "kept as " + aside));
            EXPECT_EQ(store.File(), file);
            store.SetInt("My_Sum_Coins_Name", 400);
        }
        EXPECT_EQ(ReadFile(aside), before);
        EXPECT_EQ(KeyValueStore(file).GetInt("My_Sum_Coins_Name", 0), 400);
        // Clears the store and its journals for the next case but leaves the files set aside,
        // which is why the next name needs a counter. After the last case it also leaves no store
        // behind, as the check at the end requires.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        ++repeat;
    }
    // A store that is not there yet is a new installation, and nothing is said.
    LogCapture capture;
    KeyValueStore store(file);
    EXPECT_TRUE(capture.Lines().empty());
}

// The journal files belong to the damaged file and go with it, so that none is replayed into
// the fresh store that takes its place.
TEST_F(DamagedStoreTest, ADamagedFileIsMovedAsideWithItsJournals) {
    // Plain words will do as contents, since the call moves the files without being asked to judge
    // them.
    WriteFile(file, "damaged");
    WriteFile(folder / "game.db-wal", "journal");
    WriteFile(folder / "game.db-shm", "index");
    const std::optional<std::filesystem::path> aside = engine::MoveDamagedStoreAside(file);
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, folder / "game.db.damaged-20260101-120000");
    EXPECT_EQ(ReadFile(*aside), "damaged");
    // The suffix goes after the new name. SQLite looks for a journal under the database's name
    // plus "-wal", so the files still belong together after the move.
    EXPECT_EQ(ReadFile(aside->string() + "-wal"), "journal");
    EXPECT_EQ(ReadFile(aside->string() + "-shm"), "index");
    for (const char* left : {"game.db", "game.db-wal", "game.db-shm"}) EXPECT_FALSE(std::filesystem::exists(folder / left));
}

TEST(DamagedStoreNameTest, StampsTheLocalTimeAndCountsRepeats) {
    // The single digits show the padding: 5 March, 07:08:09 becomes 20240305-070809. The repeat
    // number is added only when it is above 0.
    const engine::DateTime when{2024, 3, 5, 7, 8, 9};
    EXPECT_EQ(DamagedStoreName("/data/x.db", when, 0), "/data/x.db.damaged-20240305-070809");
    EXPECT_EQ(DamagedStoreName("/data/x.db", when, 2), "/data/x.db.damaged-20240305-070809-2");
}

}  // namespace
