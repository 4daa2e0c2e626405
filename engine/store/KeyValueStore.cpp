#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/DamagedStoreFile.h"

#include <cmath>
#include <system_error>
#include <utility>
#include <variant>

namespace engine {

namespace {

// The database at the file, or a fresh one in its place when it is damaged; null (logged) when
// no file can be used.
std::unique_ptr<StoreDatabase> OpenOrReplace(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("store folder " + file.parent_path().string() + " cannot be created: " + ec.message());
        return nullptr;
    }
    StoreOpenFailure failure;
    if (auto database = StoreDatabase::Open(file, failure)) return database;
    if (!failure.damaged) {
        Log::Error("store " + file.string() + " cannot be opened (" + failure.reason + ")");
        return nullptr;
    }
    Log::Error("store " + file.string() + " is damaged or unreadable (" + failure.reason + ")");
    const std::optional<std::filesystem::path> aside = MoveDamagedStoreAside(file);
    if (!aside) return nullptr;
    Log::Error("store: the damaged file is kept as " + aside->string() + "; starting a fresh store");
    auto fresh = StoreDatabase::Open(file, failure);
    if (!fresh) Log::Error("store " + file.string() + " cannot be created (" + failure.reason + ")");
    return fresh;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& file) { Open(file); }

KeyValueStore::~KeyValueStore() { Close(); }

void KeyValueStore::Open(const std::filesystem::path& file) {
    Close();
    database_ = OpenOrReplace(file);
    if (database_) {
        file_ = file;
    } else {
        Log::Error("store " + file.string() + " is not used: the store keeps its values in memory for this run");
    }
}

void KeyValueStore::Close() {
    if (database_ && !CommitPending()) Log::Error("store " + file_.string() + ": the pending writes are lost at close");
    database_.reset();
    file_.clear();
    pending_.Clear();
}

std::optional<StoreValue> KeyValueStore::Lookup(std::string_view key) const {
    if (const std::optional<StoreValue>* change = pending_.Find(key)) return *change;
    if (pending_.ErasesAll() || !database_) return std::nullopt;
    return database_->Find(key);
}

template <class T>
T KeyValueStore::Get(std::string_view key, T defaultValue) const {
    std::optional<StoreValue> value = Lookup(key);
    if (value && std::holds_alternative<T>(*value)) return std::get<T>(std::move(*value));
    return defaultValue;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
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

bool KeyValueStore::HasKey(std::string_view key) const { return Lookup(key).has_value(); }

void KeyValueStore::DeleteKey(std::string_view key) { pending_.Erase(key); }

void KeyValueStore::DeleteAll() { pending_.EraseAll(); }

bool KeyValueStore::CommitPending() {
    if (!database_) return false;
    if (pending_.Empty()) return true;
    if (!database_->Apply(pending_)) return false;
    pending_.Clear();
    return true;
}

bool KeyValueStore::Save() { return CommitPending() && database_->Checkpoint(); }

}  // namespace engine
