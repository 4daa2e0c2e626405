// Writes that fail while the game runs (a full disk, another program holding the file, a file
// that may only be read) keep the changes in memory and tell the log once, not once per frame.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/RepeatedFailureReport.h"
#include "tests/engine/store/FileSystemFaults.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

#include <sqlite3.h>

#include <functional>
#include <string>

namespace {

using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;
using engine::RepeatedFailureReport;

namespace fs = std::filesystem;

constexpr int kFrames = 600;

// A minute of frames that each change a value and commit, as the main loop does.
void RunFrames(KeyValueStore& store, int first) {
    // The last value set is first + kFrames - 1, so a run from 1 leaves "Frame" at 600, equal to
    // kFrames.
    for (int frame = first; frame < first + kFrames; ++frame) {
        store.SetInt("Frame", frame);
        store.CommitPending();
    }
}

TEST(StoreWriteFailureTest, AStoreThatCanOnlyBeReadSaysSoOnceAndKeepsTheRunsChangesInMemory) {
    // Root may write to a file whatever its permission bits say, so the read-only file only has an
    // effect without those rights.
    testsupport::RunUnprivileged([] {
        const testsupport::TempFolder folder;
        const fs::path file = folder / "game.db";
        {
            // This store closes at the end of its block, so the bytes read next are those of a
            // finished file.
            KeyValueStore store(file);
            store.SetInt("My_Sum_Coins_Name", 777777);
        }
        const std::string bytes = testsupport::FileText(file);
        fs::permissions(file, fs::perms::owner_read);
        {
            // The capture starts before the store opens and is counted after it closes, so the
            // single error line covers opening, 600 failed commits, the failed save and closing.
            LogCapture capture;
            {
                KeyValueStore store(file);
                EXPECT_TRUE(store.ReadOnly());
                EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 777777);
                RunFrames(store, 1);
                EXPECT_EQ(store.GetInt("Frame", 0), kFrames);
                EXPECT_FALSE(store.Save());
            }
            EXPECT_EQ(capture.Count(LogLevel::Error), 1);
            EXPECT_TRUE(capture.Contains(LogLevel::Error, "can be read but not written"));
        }
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(testsupport::FileText(file), bytes);
        KeyValueStore store(file);
        EXPECT_FALSE(store.ReadOnly());
        EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 777777);
        // The frames lived only in the memory of the store that could not write, so a new store
        // does not find them.
        EXPECT_FALSE(store.HasKey("Frame"));
    });
}

// One way for writes to fail: make starts it on the store's file, mend ends it, and reason is text
// the error line must contain.
struct WriteFault {
    const char* name;
    const char* reason;
    std::function<void(const fs::path& file)> make;
    std::function<void()> mend;
};

// The second connection, opened by the locking fault's make and closed by its mend; it is shared
// here because the two are separate functions.
sqlite3* other = nullptr;

const WriteFault kWriteFaults[] = {
    {"a disk that fills up", "database or disk is full",
     [](const fs::path&) { storefaults::SetDiskFull(true); }, [] { storefaults::SetDiskFull(false); }},
    {"another program writing to the file", "database is locked",
     [](const fs::path& file) {
         sqlite3_open(file.c_str(), &other);
         // IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the
         // store's own commits find the database locked until the COMMIT in mend.
         sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
     },
     [] {
         sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
         sqlite3_close(other);
     }},
};

TEST(StoreWriteFailureTest, CommitsThatKeepFailingAreReportedOnceAndOnceMoreWhenTheyWorkAgain) {
    storefaults::Install();
    for (const WriteFault& fault : kWriteFaults) {
        SCOPED_TRACE(fault.name);
        const testsupport::TempFolder folder;
        const fs::path file = folder / "game.db";
        {
            KeyValueStore store(file);
            store.SetInt("My_Sum_Coins_Name", 777777);
            // Committing before the fault begins leaves nothing pending from the setup, so the
            // failures counted later are those of the 600 frames alone.
            ASSERT_TRUE(store.CommitPending());
            fault.make(file);
            LogCapture capture;
            RunFrames(store, 1);
            EXPECT_EQ(store.GetInt("Frame", 0), kFrames);
            ASSERT_EQ(capture.Count(LogLevel::Error), 1);
            EXPECT_TRUE(capture.Contains(LogLevel::Error, fault.reason));
            EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));

            fault.mend();
            store.SetInt("My_Sum_Coins_Name", 777000);
            EXPECT_TRUE(store.CommitPending());
            // Every failed commit counts although only the first was logged: one per frame, 600 in
            // all.
            EXPECT_TRUE(capture.Contains(LogLevel::Info, "works again after " + std::to_string(kFrames) + " failures"));
            EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        }
        KeyValueStore store(file);
        // No commit got through during the fault, so finding 600 here shows that the first commit
        // after it also wrote the changes kept in memory.
        EXPECT_EQ(store.GetInt("Frame", 0), kFrames);
        EXPECT_EQ(store.GetInt("My_Sum_Coins_Name", 0), 777000);
    }
}

TEST(RepeatedFailureReportTest, RepeatsALineAtMostEveryTenSecondsAndAtOnceForANewReason) {
    double now = 100.0;
    // The report reads its time from this function, so the test moves the clock by changing now
    // and never waits.
    RepeatedFailureReport report("store x: writing the changes", [&now] { return now; });
    LogCapture capture;
    report.Failed("database is locked");
    // These failures fall at 101 to 109, less than ten seconds after the line logged at 100, so
    // they are counted but not logged.
    for (int i = 0; i < 9; ++i) {
        now += 1.0;
        report.Failed("database is locked");
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // At 110 the ten seconds are over and the same reason is logged again. The line counts the 9
    // silent failures, not the one that triggers it.
    now += 1.0;
    report.Failed("database is locked");
    ASSERT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_EQ(capture.Lines().back().text,
              "store x: writing the changes failed: database is locked (9 more failures since the last report)");
    // The clock still stands at 110, so only the changed reason lets this line through.
    report.Failed("database or disk is full");
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);

    report.Succeeded();
    // A second success in a row has no failures to report and logs nothing.
    report.Succeeded();
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
    // The total runs over both reasons since the first failure: 1 + 9 + 1 + 1 = 12.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "store x: writing the changes works again after 12 failures"));
    // A success ends the series, so the next failure is logged at once, even with a reason already
    // reported at this same time.
    report.Failed("database is locked");
    EXPECT_EQ(capture.Count(LogLevel::Error), 4);
}

}  // namespace
