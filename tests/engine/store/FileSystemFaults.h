#pragma once
// SQLite's own file layer with faults put in front of it, for tests: a hook before every file
// write (a crash test kills the process there), and a full disk, on which every write and every
// growth of the shared-memory index fails as it does when no space is left.

#include <functional>

namespace storefaults {

// Makes the layer SQLite's default for the rest of the process (installed once); the hook runs
// before every file write, and a result other than SQLITE_OK fails the write with that code.
void Install(std::function<int()> beforeWrite = nullptr);
// While set, writes fail with SQLITE_FULL and new shared-memory regions cannot be made.
void SetDiskFull(bool full);

}  // namespace storefaults
