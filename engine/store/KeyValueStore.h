#pragma once
// The game's persistent store: ints, floats and strings by key in one SQLite file.
//
// Writes are kept pending in memory (reads see them) until CommitPending writes them all as one
// transaction; the main loop calls it at the end of every frame and at quit, so a crash loses at
// most the frame in progress. Save commits at once and syncs the file to disk; the game calls it
// after purchases and rewards. Keys are exact and case-sensitive. A key holds one kind of value:
// setting another kind replaces it, and reading it with another kind's getter gives the default.
// Main thread only.
//
// Nothing here fails into the caller: a damaged or unreadable file is reported with an error
// line, kept aside as "<name>.damaged-YYYYMMDD-HHMMSS" and replaced by a fresh store; when no
// file can be used at all the store keeps its values in memory for the run.

#include "engine/store/PendingChanges.h"
#include "engine/store/StoreDatabase.h"

#include <filesystem>
#include <memory>
#include <optional>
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

    int GetInt(std::string_view key, int defaultValue) const;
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
    // call, and always false for a store in memory.
    bool CommitPending();
    // Commits the pending changes and syncs everything committed to disk.
    bool Save();

private:
    std::optional<StoreValue> Lookup(std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    std::unique_ptr<StoreDatabase> database_;
    std::filesystem::path file_;
    PendingChanges pending_;
};

}  // namespace engine
