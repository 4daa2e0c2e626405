/*
 * Layers unsaved changes over an SQLite database, or over nothing when no file could be used.
 * Setters and deletes touch only pending_, and reads go through Lookup, which asks pending_ before
 * the database. CommitPending is the way from pending_ into the file, and Save follows it with a
 * checkpoint. A null database_ marks a store in memory, where changes simply stay pending.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/DamagedStoreFile.h"
#include "engine/store/StoreValueConversion.h"

#include <cmath>
#include <system_error>
#include <utility>
#include <variant>

namespace engine {

namespace {

std::string NotUsed(const std::filesystem::path& file, const std::string& reason) {
    return "store " + file.string() + " cannot be opened (" + reason +
           "); it is left as it is and this run keeps its values in memory";
}

// The database at the file, or a fresh one in its place when it is damaged; null (with one error
// line) when no file can be used.
std::unique_ptr<StoreDatabase> OpenOrReplace(const std::filesystem::path& file) {
    std::error_code ec;
    // A bare file name has no parent folder to create, and ec then stays clear.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error(NotUsed(file, "its folder cannot be created: " + ec.message()));
        return nullptr;
    }
    StoreOpenFailure failure;
    if (auto database = StoreDatabase::Open(file, failure)) return database;
    // Only a damaged or empty file may be moved aside. One that is locked or unreadable may hold a
    // good store, so it must stay in place.
    if (!failure.damaged && !failure.empty) {
        Log::Error(NotUsed(file, failure.reason));
        return nullptr;
    }
    if (failure.empty) {
        Log::Warning("store " + file.string() + " was empty; a new game is started");
    } else {
        Log::Error("store " + file.string() + " is damaged (" + failure.reason + ")");
    }
    // The old file has to be out of the way before the second open below, which would otherwise
    // meet the same file again.
    const std::optional<std::filesystem::path> aside = MoveDamagedStoreAside(file);
    if (!aside) {
        Log::Error("store " + file.string() + " is not used: this run keeps its values in memory");
        return nullptr;
    }
    const char* what = failure.empty ? "empty" : "damaged";
    Log::Write(failure.empty ? LogLevel::Warning : LogLevel::Error,
               std::string("store: the ") + what + " file is kept as " + aside->string() + "; starting a fresh store");
    // This open reuses failure, so what the messages above need from it has to be read before this
    // point.
    auto fresh = StoreDatabase::Open(file, failure);
    if (!fresh) Log::Error("store " + file.string() + " cannot be created (" + failure.reason + ")");
    return fresh;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& file) { Open(file); }

KeyValueStore::~KeyValueStore() { Close(); }

void KeyValueStore::Open(const std::filesystem::path& file) {
    // Pending changes belong to the old file and must be committed there before database_ is
    // replaced.
    Close();
    database_ = OpenOrReplace(file);
    if (!database_) return;
    // Set only once a database is open, so File() stays empty for a store in memory.
    file_ = file;
    writeFailures_ = RepeatedFailureReport("store " + file.string() + ": writing the changes");
    if (ReadOnly()) {
        Log::Error("store " + file.string() + " can be read but not written: this run's changes are not saved");
    }
}

void KeyValueStore::Close() {
    // The commit has to come before the reset. If it fails, the changes are dropped by the Clear
    // below, hence the error line.
    if (database_ && !ReadOnly() && !CommitPending()) {
        Log::Error("store " + file_.string() + ": the pending writes are lost at close");
    }
    database_.reset();
    file_.clear();
    pending_.Clear();
    // Forgetting the keys lets the next file give its own warnings.
    keysOfAnotherKind_.clear();
}

std::optional<StoreValue> KeyValueStore::Lookup(std::string_view key) const {
    // A deleted key is found here as a pointer to nullopt. Returning that hides the value still in
    // the database.
    if (const std::optional<StoreValue>* change = pending_.Find(key)) return *change;
    // After DeleteAll the stored values no longer count, even though they remain in the file until
    // the next commit.
    if (pending_.ErasesAll() || !database_) return std::nullopt;
    return database_->Find(key);
}

// The set remembers a key once it has been warned about, and emplace reports whether it was new. A
// key stays silent until Close, whichever kind is read next.
template <class T>
void KeyValueStore::WarnOfKind(std::string_view key, const StoreValue& value, bool converted) const {
    if (!keysOfAnotherKind_.emplace(key).second) return;
    Log::Warning("store: key \"" + std::string(key) + "\" holds " + Describe(value) + " where " + KindName<T>() +
                 " is read; " + (converted ? "it reads as that value" : "it reads as the default"));
}

// Returns the stored value directly when its kind matches, else tries the one conversion that
// belongs to T. For the text "2" read as an int, IntOf supplies 2 and the warning says it reads as
// that value. Without a conversion the result is empty and the getters fall back to their default.
template <class T>
std::optional<T> KeyValueStore::Find(std::string_view key) const {
    const std::optional<StoreValue> value = Lookup(key);
    if (!value) return std::nullopt;
    if (std::holds_alternative<T>(*value)) return std::get<T>(*value);
    std::optional<T> converted;
    if constexpr (std::is_same_v<T, int>) converted = IntOf(*value);
    if constexpr (std::is_same_v<T, float>) converted = FloatOf(*value);
    if constexpr (std::is_same_v<T, std::string>) converted = TextOf(*value);
    WarnOfKind<T>(key, *value, converted.has_value());
    return converted;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const { return Find<int>(key).value_or(defaultValue); }

std::optional<int> KeyValueStore::FindInt(std::string_view key) const { return Find<int>(key); }

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return Find<float>(key).value_or(defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> text = Find<std::string>(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) { pending_.Set(key, value); }

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("store: key \"" + std::string(key) + "\" is not set to NaN; it keeps its value");
        return;
    }
    pending_.Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) { pending_.Set(key, std::string(value)); }

// Asks Lookup rather than Find, so a value of any kind counts and no warning is logged.
bool KeyValueStore::HasKey(std::string_view key) const { return Lookup(key).has_value(); }

void KeyValueStore::DeleteKey(std::string_view key) { pending_.Erase(key); }

void KeyValueStore::DeleteAll() { pending_.EraseAll(); }

bool KeyValueStore::CommitPending() {
    // A store in memory or read-only was reported when it was opened.
    if (!database_ || ReadOnly()) return false;
    // With nothing pending, the per-frame call ends here without a transaction.
    if (pending_.Empty()) return true;
    std::string failure;
    if (!database_->Apply(pending_, failure)) {
        // The changes are not cleared, so the next call tries the whole set again together with
        // whatever was added since.
        writeFailures_.Failed(failure + "; the changes stay pending");
        return false;
    }
    writeFailures_.Succeeded();
    // Clearing is right only after Apply has succeeded, because it also drops the mark that
    // everything is to be erased.
    pending_.Clear();
    return true;
}

bool KeyValueStore::Save() {
    // The commit comes first so that the checkpoint covers these changes. With nothing pending the
    // checkpoint still runs, for commits made earlier.
    if (!CommitPending()) return false;
    std::string failure;
    if (database_->Checkpoint(failure)) return true;
    // A checkpoint can fail without giving a reason; that is not logged, but the caller still gets
    // false.
    if (!failure.empty()) writeFailures_.Failed(failure);
    return false;
}

}  // namespace engine
