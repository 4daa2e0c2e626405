/*
 * Stands between SQLite and the real file system. Install registers a copy of the default layer
 * with its own Open, which lets the real one open the file and then swaps the file's method table
 * for a wrapped copy. From then on writes and shared-memory calls arrive here first and are either
 * failed or passed on to the real table. The hook and the full-disk switch are shared by the whole
 * process and act at once on files already open.
 */
#include "tests/engine/store/FileSystemFaults.h"

#include <sqlite3.h>

#include <set>
#include <utility>

namespace storefaults {

namespace {

std::function<int()> hook;
bool diskFull = false;
int (*realOpen)(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*) = nullptr;
// The shared-memory regions each file has mapped: mapping them again needs no space.
std::set<std::pair<const sqlite3_file*, int>> mappedRegions;

// Each kind of file (database, journal) has its own method table; each gets a copy with the
// faults in front.
struct WrappedMethods {
    // Null marks a free slot.
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods copy{};
};
// Open files point at the copies in here, so the slots must not move. Once all eight are taken,
// Wrap returns a further table as it is.
WrappedMethods wrapped[8];

// Finds the slot by the address of its copy, which is what a wrapped file carries as its table.
const sqlite3_io_methods* RealOf(const sqlite3_file* file) {
    for (const WrappedMethods& w : wrapped) {
        if (&w.copy == file->pMethods) return w.real;
    }
    return nullptr;
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    // The hook comes before the disk check, so it also sees the writes that a full disk then
    // fails.
    if (const int fault = hook ? hook() : SQLITE_OK; fault != SQLITE_OK) return fault;
    if (diskFull) return SQLITE_FULL;
    return RealOf(file)->xWrite(file, data, size, offset);
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    const bool mapped = mappedRegions.count({file, region}) > 0;
    // Only a call that would add a new region needs space; looking at one, or mapping a known one
    // again, still works.
    if (diskFull && extend && !mapped) return SQLITE_IOERR_SHMSIZE;
    const int result = RealOf(file)->xShmMap(file, region, size, extend, memory);
    // SQLite allows success with null memory when a region does not exist and was not to be made,
    // and such a region must not count as mapped.
    if (result == SQLITE_OK && *memory != nullptr) mappedRegions.insert({file, region});
    return result;
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    // Forgotten before the real call, so that another file at the same address later does not
    // inherit these regions.
    std::erase_if(mappedRegions, [file](const auto& entry) { return entry.first == file; });
    return RealOf(file)->xShmUnmap(file, deleteFlag);
}

const sqlite3_io_methods* Wrap(const sqlite3_io_methods* real) {
    for (WrappedMethods& w : wrapped) {
        if (w.real == nullptr) {
            w.real = real;
            w.copy = *real;
            w.copy.xWrite = Write;
            // The shared-memory methods came with version 2 of the table, so the version is
            // checked before the pointer is read.
            if (real->iVersion >= 2 && real->xShmMap != nullptr) {
                w.copy.xShmMap = ShmMap;
                w.copy.xShmUnmap = ShmUnmap;
            }
        }
        // Also reached right after a slot was filled. Files with the same real table share one
        // copy.
        if (w.real == real) return &w.copy;
    }
    return real;
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int opened = realOpen(vfs, name, file, flags, outFlags);
    if (opened == SQLITE_OK && file->pMethods) file->pMethods = Wrap(file->pMethods);
    return opened;
}

}  // namespace

void Install(std::function<int()> beforeWrite) {
    hook = std::move(beforeWrite);
    // Made on the first call only, before it is registered: looked up later, the default would be
    // this very layer and Open would call itself. It is static because SQLite keeps the pointer.
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs copy = *sqlite3_vfs_find(nullptr);
        realOpen = copy.xOpen;
        copy.zName = "with-faults";
        copy.xOpen = Open;
        return copy;
    }();
    // The 1 makes it the default. Later calls register the same object again and change only the
    // hook.
    sqlite3_vfs_register(&vfs, 1);
}

void SetDiskFull(bool full) { diskFull = full; }

}  // namespace storefaults
