#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/FileSystemFaults.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

constexpr int kKeys = 40;
constexpr int kSaveEvery = 5;

// The process kills itself just before its n-th file write: the same as a SIGKILL from outside
// landing at that point of a commit or a save.
void KillBeforeWrite(int n) {
    storefaults::Install([writesLeft = n]() mutable {
        if (--writesLeft == 0) raise(SIGKILL);
        return SQLITE_OK;
    });
}

std::string Text(int frame) { return std::string(64, static_cast<char>('a' + frame % 26)) + std::to_string(frame); }

// Frames of writes: every frame sets every key to the frame number and commits when frames are
// committed; every kSaveEvery frames it saves and reports the saved frame.
[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& file, bool commitEveryFrame, int reports) {
    KeyValueStore store(file);
    for (int frame = 1; frame < 1'000'000; ++frame) {
        store.SetInt("Frame", frame);
        for (int k = 0; k < kKeys; ++k) {
            store.SetInt("Int" + std::to_string(k), frame);
            store.SetFloat("Float" + std::to_string(k), static_cast<float>(frame) + 0.5f);
            store.SetString("Text" + std::to_string(k), Text(frame));
        }
        if (commitEveryFrame) store.CommitPending();
        if (frame % kSaveEvery == 0 && store.Save() && write(reports, &frame, sizeof frame) != sizeof frame) break;
    }
    _exit(0);
}

// Runs the writer in a child killed before its n-th file write; returns the last save it reported.
int LastSaveOfAWriterKilledAtWrite(const std::filesystem::path& file, bool commitEveryFrame, int n) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        KillBeforeWrite(n);
        WriteFramesUntilKilled(file, commitEveryFrame, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    int lastSaved = 0;
    for (int frame = 0; read(pipeEnds[0], &frame, sizeof frame) == sizeof frame;) lastSaved = frame;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? lastSaved : -1;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    sqlite3_stmt* check = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return result;
}

class StoreCrashTest : public ::testing::TestWithParam<bool> {};

TEST_P(StoreCrashTest, AWriterKilledMidBurstLeavesAWholeCommittedStateThatPassesTheIntegrityCheck) {
    const bool commitEveryFrame = GetParam();
    // A frame commit takes about 7 writes and a save about 10 more, so these kill points fall at
    // every stage of commits, saves and their checkpoints, after the first save.
    for (int n = 50; n < 150; n += 3) {
        SCOPED_TRACE("killed before write " + std::to_string(n));
        testsupport::TempFolder folder;
        const std::filesystem::path file = folder / "game.db";
        const int lastSaved = LastSaveOfAWriterKilledAtWrite(file, commitEveryFrame, n);
        ASSERT_GE(lastSaved, kSaveEvery);
        EXPECT_EQ(IntegrityCheck(file), "ok");

        LogCapture capture;
        KeyValueStore store(file);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        const int frame = store.GetInt("Frame", -1);
        // At least the last reported save; without frame commits exactly that save or the next,
        // which may have finished without being reported.
        EXPECT_GE(frame, lastSaved);
        if (!commitEveryFrame) {
            EXPECT_EQ(frame % kSaveEvery, 0);
            EXPECT_LE(frame, lastSaved + kSaveEvery);
        }
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(store.GetInt("Int" + std::to_string(k), -1), frame) << k;
            ASSERT_EQ(store.GetFloat("Float" + std::to_string(k), -1.0f), static_cast<float>(frame) + 0.5f) << k;
            ASSERT_EQ(store.GetString("Text" + std::to_string(k), ""), Text(frame)) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, StoreCrashTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CommittedEveryFrame" : "SavedOnly"; });

}  // namespace
