/*
 * Writes values, closes the store and reads them through a second one, so that what is compared
 * has been through the file. The end of a block is what closes a store in most of these tests.
 * Others keep a writer open to tell pending writes from committed ones, put rows into the table
 * through SQLite itself, or run a store with no file at all. Where warnings matter, the capture
 * starts just before the calls it is meant to watch.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreValueConversion.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace {

using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

class KeyValueStoreTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // None of the tests makes the "saves" folder, so opening the store has to.
    const std::filesystem::path file = folder / "saves" / "game.db";
};

TEST_F(KeyValueStoreTest, ValuesSurviveClosingAndReopening) {
    // The length is given because a plain literal would end at the NUL.
    const std::string withNul("a\0b", 3);
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.File(), file);
        store.SetInt("My_Sum_Coins_Name", 400);
        store.SetInt("Negative", std::numeric_limits<int>::min());
        // 0.1 has no exact binary form, yet it is compared exactly below: the float must come back
        // unchanged.
        store.SetFloat("Volume", 0.1f);
        store.SetFloat("Far", std::numeric_limits<float>::infinity());
        store.SetString("My_Club_Team_String_Name", R"({"ID":3,"name":"Zé"})");
        store.SetString("Empty", "");
        store.SetString("WithNul", withNul);
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 400);
    EXPECT_EQ(store.GetInt("Negative", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("Volume", 0.0f), 0.1f);
    EXPECT_EQ(store.GetFloat("Far", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("My_Club_Team_String_Name", ""), R"({"ID":3,"name":"Zé"})");
    // An empty text is a value, not an absent key, so the default must not take its place.
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_EQ(store.GetString("WithNul", ""), withNul);
}

// A value of another kind than the one read warns, naming the key, and reads as the value it
// holds exactly, or as the default when it holds none of that kind.
TEST_F(KeyValueStoreTest, AValueOfAnotherKindWarnsAndReadsAsTheExactValueItHolds) {
    using engine::StoreValue;
    // No value in a column means that a read of that kind gives the caller's default.
    const struct {
        StoreValue stored;
        // Text counts only if all of it is a whole number, so " 2" and "2.5" do not. 3e9 is whole
        // but beyond the largest int, 2147483647.
        std::optional<int> asInt;
        // 16777217 is 2^24 + 1, the first whole number a float cannot hold. It would turn into
        // 16777216, so it does not read as a float at all.
        std::optional<float> asFloat;
        // Only text reads as text; numbers are not written out.
        std::optional<std::string> asText;
    } cases[] = {
        {StoreValue(std::string("0")), 0, 0.0f, "0"},
        {StoreValue(std::string("2")), 2, 2.0f, "2"},
        {StoreValue(std::string("-17")), -17, -17.0f, "-17"},
        {StoreValue(std::string("2.5")), std::nullopt, 2.5f, "2.5"},
        {StoreValue(std::string("abc")), std::nullopt, std::nullopt, "abc"},
        {StoreValue(std::string(" 2")), std::nullopt, std::nullopt, " 2"},
        {StoreValue(std::string("")), std::nullopt, std::nullopt, ""},
        {StoreValue(0.0f), 0, 0.0f, std::nullopt},
        {StoreValue(-3.0f), -3, -3.0f, std::nullopt},
        {StoreValue(2.5f), std::nullopt, 2.5f, std::nullopt},
        {StoreValue(3e9f), std::nullopt, 3e9f, std::nullopt},
        {StoreValue(5), 5, 5.0f, std::nullopt},
        {StoreValue(16777217), 16777217, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::Describe(c.stored));
        {
            KeyValueStore store(file);
            // Calls the setter that matches the kind held. The if constexpr drops the other calls,
            // which would convert the value or not compile.
            std::visit(
                [&store](const auto& v) {
                    using Kind = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<Kind, int>) store.SetInt("Key", v);
                    if constexpr (std::is_same_v<Kind, float>) store.SetFloat("Key", v);
                    if constexpr (std::is_same_v<Kind, std::string>) store.SetString("Key", v);
                },
                c.stored);
        }
        // A new store for each case, so that the single warning is counted afresh although the key
        // and the file stay the same.
        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_EQ(store.FindInt("Key"), c.asInt);
        EXPECT_EQ(store.GetInt("Key", -1), c.asInt.value_or(-1));
        // None of the cases converts to -1, so -1 can only be the default.
        EXPECT_EQ(store.GetFloat("Key", -1.0f), c.asFloat.value_or(-1.0f));
        EXPECT_EQ(store.GetString("Key", "none"), c.asText.value_or("none"));
        // One warning for the key, however often it is read.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        // The four reads above include two or three of the wrong kind for each case, yet only the
        // first may warn.
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "key \"Key\" holds"));
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("Absent", 7), 7);
    // FindInt tells an absent key from one that happens to hold the default.
    EXPECT_EQ(store.FindInt("Absent"), std::nullopt);
    EXPECT_FALSE(store.HasKey("Absent"));
}

TEST_F(KeyValueStoreTest, KeysAreExactCaseSensitiveAndNeverPartOfTheSql) {
    // Two keys differ only in case, one only in the space at its end. The percent sign and the
    // underscore are wildcards in an SQL LIKE, and the quote would end a text literal if a key
    // were pasted into a statement.
    const char* keys[] = {"Conutry_Mode_Serve_Name", "conutry_mode_serve_name", "Conutry_Mode_Serve_Name ",
                          "x'); DELETE FROM entries; --", "%", "_", "Zé"};
    {
        KeyValueStore store(file);
        // Each key gets its own index, so keys that were mixed up would show: if case were
        // ignored, the first would read 1 instead of 0.
        for (int i = 0; i < 7; ++i) store.SetInt(keys[i], i);
        store.SetString("Quoted", "'; DROP TABLE entries; --");
    }
    KeyValueStore store(file);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(store.GetInt(keys[i], -1), i) << keys[i];
    EXPECT_EQ(store.GetString("Quoted", ""), "'; DROP TABLE entries; --");
    // The beginning of a stored key is not a match.
    EXPECT_FALSE(store.HasKey("Conutry_Mode_Serve"));
    EXPECT_FALSE(store.HasKey("ze"));
}

TEST_F(KeyValueStoreTest, PendingWritesAreSeenAtOnceAndReachTheFileWhenCommitted) {
    KeyValueStore writer(file);
    writer.SetInt("Stored", 1);
    // Puts "Stored" into the file, so that the deletion below has something there to hide.
    ASSERT_TRUE(writer.CommitPending());
    writer.SetInt("Frame", 2);
    writer.DeleteKey("Stored");
    EXPECT_EQ(writer.GetInt("Frame", 0), 2);
    EXPECT_FALSE(writer.HasKey("Stored"));
    {
        // A second store on the same file while the writer is open. It sees only what was
        // committed: no "Frame", and "Stored" still in place.
        KeyValueStore reader(file);
        EXPECT_FALSE(reader.HasKey("Frame"));
        EXPECT_EQ(reader.GetInt("Stored", 0), 1);
    }
    EXPECT_TRUE(writer.CommitPending());
    EXPECT_TRUE(writer.CommitPending());  // nothing pending is no failure
    // Opened after the commit, so both the new value and the deletion must have arrived.
    KeyValueStore reader(file);
    EXPECT_EQ(reader.GetInt("Frame", 0), 2);
    EXPECT_FALSE(reader.HasKey("Stored"));
}

TEST_F(KeyValueStoreTest, DeleteAllRemovesStoredKeysAndKeepsLaterWrites) {
    {
        KeyValueStore store(file);
        store.SetInt("Old", 1);
        store.SetString("Older", "x");
        // From here the first two keys are in the file, while "Dropped" is still pending when
        // everything is deleted. Both sorts must go.
        store.CommitPending();
        store.SetInt("Dropped", 2);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("Old"));
        EXPECT_FALSE(store.HasKey("Dropped"));
        // Written after DeleteAll and before the save, so the order has to be kept: the deletion
        // must not sweep this one away too.
        store.SetInt("New", 3);
        store.DeleteKey("Unknown");
        EXPECT_TRUE(store.Save());
    }
    // Asks the file as well, since hiding the old keys in memory alone would have passed the
    // checks above.
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("Old"));
    EXPECT_FALSE(store.HasKey("Older"));
    EXPECT_FALSE(store.HasKey("Dropped"));
    EXPECT_EQ(store.GetInt("New", 0), 3);
}

TEST_F(KeyValueStoreTest, StoredValuesOutsideTheirKindReadAsAbsentWithAWarning) {
    { KeyValueStore create(file); }
    // Goes past the store, whose setters take only int, float and text and so could not write
    // these rows. The table comes from the store opened and closed just before.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO entries VALUES ('Huge', 1099511627776), ('Wide', 1e300), "
                           "('Blob', x'0102'), ('Fine', 4)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture capture;
    KeyValueStore store(file);
    // 1099511627776 is 2^40, and 1e300 is far above the largest float, about 3.4e38. Neither is
    // clipped to the limit; the default is returned.
    EXPECT_EQ(store.GetInt("Huge", -1), -1);
    EXPECT_EQ(store.GetFloat("Wide", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("Blob", "none"), "none");
    EXPECT_EQ(store.GetInt("Fine", -1), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "key \"Huge\" holds 1099511627776, beyond the int range"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "key \"Wide\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "key \"Blob\""));
    // A key with an unusable value is not stuck: setting it replaces the value.
    store.SetInt("Huge", 5);
    EXPECT_EQ(store.GetInt("Huge", -1), 5);
}

TEST_F(KeyValueStoreTest, NaNIsNotStoredAndTheKeyKeepsItsValue) {
    KeyValueStore store(file);
    store.SetFloat("Speed", 1.5f);
    LogCapture capture;
    // SQLite stores a NaN as NULL, so it could not be read back as the number it was.
    store.SetFloat("Speed", std::nanf(""));
    EXPECT_EQ(store.GetFloat("Speed", 0.0f), 1.5f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Speed\" is not set to NaN"));
    // The refused value must not spoil the pending 1.5, which still commits.
    EXPECT_TRUE(store.CommitPending());
}

// Without a path the store lives in memory: setting, deleting and reading work as usual, but both
// ways of writing report failure, because nothing has reached a file.
TEST(KeyValueStoreInMemoryTest, WorksWithoutAFileAndNeverClaimsToHaveWritten) {
    KeyValueStore store;
    EXPECT_TRUE(store.File().empty());
    store.SetInt("Coins", 400);
    store.DeleteAll();
    store.SetString("Name", "Bo");
    store.DeleteKey("Name");
    store.SetInt("Points", 5);
    EXPECT_FALSE(store.CommitPending());
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_FALSE(store.HasKey("Name"));
    // The failed commit and save must not have thrown the value away.
    EXPECT_EQ(store.GetInt("Points", 0), 5);
}

}  // namespace
