#pragma once
// The store's SQLite file: one table of key and value, WAL journal, normal syncing for the
// per-frame commits. Keys compare byte for byte (exact and case-sensitive); a value keeps the
// kind it was written with (SQLite INTEGER, REAL or TEXT).

#include "engine/store/PendingChanges.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// Why a store file could not be opened.
struct StoreOpenFailure {
    std::string reason;
    // True only when SQLite finds the file damaged or no database at all: then it is to be kept
    // aside and replaced. Any other failure (locked, unreadable, a full disk, a folder that cannot
    // be written) leaves the file as it is.
    bool damaged = false;
    // True when a file was there but held no store (no bytes, or no table of entries): it is kept
    // aside as a damaged one is, and a new game starts in a fresh store.
    bool empty = false;
};

class StoreDatabase {
public:
    // Opens or creates the file and checks it; null, with the failure filled in, when it is
    // damaged, cannot be opened or stays locked by another program. A file the program may read
    // but not write opens read-only.
    static std::unique_ptr<StoreDatabase> Open(const std::filesystem::path& file, StoreOpenFailure& failure);
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // A stored value that does not fit its kind (damage, or a file written elsewhere) logs a
    // warning and reads as absent.
    std::optional<StoreValue> Find(std::string_view key);
    // Whether the file opened read-only: every write fails.
    bool ReadOnly() const;
    // Writes the changes as one transaction; on failure none of them is written and `failure`
    // says why.
    bool Apply(const PendingChanges& changes, std::string& failure);
    // Syncs the journal and copies every commit into the database file, synced as well. False
    // when that fails (`failure` says why) or, with a warning, when another connection holds part
    // of it back.
    bool Checkpoint(std::string& failure);

private:
    struct CloseConnection {
        void operator()(sqlite3* db) const;
    };

    explicit StoreDatabase(sqlite3* db) : connection_(db) {}
    sqlite3* Db() const { return connection_.get(); }
    bool Prepare();
    bool Put(const std::string& key, const StoreValue& value);
    bool Erase(const std::string& key);
    std::optional<StoreValue> FoundValue(std::string_view key) const;

    // Declared before the statements, so it closes after they are finalised.
    std::unique_ptr<sqlite3, CloseConnection> connection_;
    SqliteStatement find_, put_, erase_, eraseAll_, begin_, commit_, rollback_, checkpoint_;
};

}  // namespace engine
