#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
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

// SQLite's own file layer, except that the process kills itself just before its n-th file write:
// the same as a SIGKILL from outside landing at that point of a commit or a save.
namespace killing {

int writesLeft = 0;
int (*realOpen)(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*) = nullptr;

// Each kind of file (database, journal) has its own method table; each gets a copy whose
// write counts down first.
struct WrappedMethods {
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods copy{};
};
WrappedMethods wrapped[8];

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    if (--writesLeft == 0) raise(SIGKILL);
    for (const WrappedMethods& w : wrapped) {
        if (&w.copy == file->pMethods) return w.real->xWrite(file, data, size, offset);
    }
    return SQLITE_IOERR_WRITE;
}

const sqlite3_io_methods* Wrap(const sqlite3_io_methods* real) {
    for (WrappedMethods& w : wrapped) {
        if (w.real == nullptr) {
            w.real = real;
            w.copy = *real;
            w.copy.xWrite = Write;
        }
        if (w.real == real) return &w.copy;
    }
    return real;
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int opened = realOpen(vfs, name, file, flags, outFlags);
    if (opened == SQLITE_OK && file->pMethods) file->pMethods = Wrap(file->pMethods);
    return opened;
}

void KillBeforeWrite(int n) {
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    realOpen = vfs.xOpen;
    vfs.zName = "kill-before-write";
    vfs.xOpen = Open;
    writesLeft = n;
    sqlite3_vfs_register(&vfs, 1);
}

}  // namespace killing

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
        killing::KillBeforeWrite(n);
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
