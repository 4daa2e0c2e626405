#pragma once
// The game's persistent store: ints, floats and strings by key in one SQLite file.
//
// Writes are kept pending in memory (reads see them) until CommitPending writes them all as one
// transaction; the main loop calls it at the end of every frame and at quit, so a crash loses at
// most the frame in progress. Save commits at once and syncs the file to disk; the game calls it
// after purchases and rewards. Keys are exact and case-sensitive. A key holds one kind of value:
// setting another kind replaces it. Reading it with another kind's getter logs a warning (once
// per key) and gives the value when the stored one holds it exactly (the text "2" or the float
// 2.0 read as an int), else the default. Main thread only.
//
// Nothing here fails into the caller. A file SQLite finds damaged (or no database at all) is
// reported with an error line, kept aside as "<name>.damaged-YYYYMMDD-HHMMSS" and replaced by a
// fresh store. A file that holds no store (no bytes, or no table of entries) is kept aside the same
// way, with the warning "store F was empty; a new game is started". A file that cannot be opened for any other reason (locked, unreadable, a full disk
// or a folder that cannot be written) is left exactly as it is: one error line, and the store
// keeps its values in memory for the run. A file that may be read but not written opens
// read-only: its values are read, and changes stay in memory for the run. A commit that keeps
// failing is reported once, then at most once every 10 s, and once when it works again.

#include "engine/store/PendingChanges.h"
#include "engine/store/RepeatedFailureReport.h"
#include "engine/store/StoreDatabase.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    // An empty store in memory only.
    KeyValueStore();
    explicit KeyValueStore(const std::filesystem::path& file);
    // Commits what is pending.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Closes the open file and opens (creating folder and file as needed) the given one.
    void Open(const std::filesystem::path& file);
    // Commits what is pending and closes the file; the store is then empty and in memory.
    void Close();
    // The open file; empty while the store is in memory.
    const std::filesystem::path& File() const { return file_; }
    // Whether the open file takes no writes: changes stay in memory for the run.
    bool ReadOnly() const { return database_ && database_->ReadOnly(); }

    int GetInt(std::string_view key, int defaultValue) const;
    // The key's value as an int; nullopt when it is absent or holds no int (which logs a warning).
    std::optional<int> FindInt(std::string_view key) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    // A NaN is not stored: it logs a warning and the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the pending changes as one transaction. True when they are on file (or there were
    // none); false when they could not be written, in which case they stay pending for the next
    // call, and always false for a store in memory or read-only.
    bool CommitPending();
    // Commits the pending changes and syncs everything committed to disk.
    bool Save();

private:
    std::optional<StoreValue> Lookup(std::string_view key) const;
    template <class T>
    std::optional<T> Find(std::string_view key) const;
    // Warns, once per key, of a value read as another kind.
    template <class T>
    void WarnOfKind(std::string_view key, const StoreValue& value, bool converted) const;

    std::unique_ptr<StoreDatabase> database_;
    std::filesystem::path file_;
    PendingChanges pending_;
    RepeatedFailureReport writeFailures_{"store: writing the changes"};
    mutable std::set<std::string, std::less<>> keysOfAnotherKind_;
};

}  // namespace engine
