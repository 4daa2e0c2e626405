#include "game/data/StoredValue.h"

#include <charconv>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace StoredValue {

namespace {

engine::KeyValueStore& Store() { return engine::Store::Current(); }

// The last valid team number or table position.
constexpr int kLastTeam = 31;

}  // namespace

int ReadInt(const std::string& key, int absent) { return Store().GetInt(key, absent); }

std::optional<int> FindInt(const std::string& key) { return Store().FindInt(key); }

bool Has(const std::string& key) { return Store().HasKey(key); }

void SaveInt(const std::string& key, int value) { Store().SetInt(key, value); }

bool ReadBool(const std::string& key, bool absent) { return Store().GetInt(key, absent ? 1 : 0) == 1; }

void SaveBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::string ReadText(const std::string& key) { return Store().GetString(key, ""); }

void SaveText(const std::string& key, const std::string& value) { Store().SetString(key, value); }

int64_t ReadInt64(const std::string& key) {
    const std::string text = ReadText(key);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void SaveInt64(const std::string& key, int64_t value) { SaveText(key, std::to_string(value)); }

int ReadIndex(const std::string& key, int absent, int min, int max) {
    const int value = ReadInt(key, absent);
    if (value >= min && value <= max) return value;
    engine::Log::Warning(key + " holds " + std::to_string(value) + ", outside " + std::to_string(min) + " to " +
                         std::to_string(max) + "; reading " + std::to_string(absent));
    return absent;
}

std::string ElementKey(std::string_view base, int i) { return std::string(base) + std::to_string(i); }

void ReadTable(std::string_view base, std::span<int> table) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = ReadInt(ElementKey(base, static_cast<int>(i)), 0);
}

void SaveTable(std::string_view base, std::span<const int> table) {
    for (std::size_t i = 0; i < table.size(); ++i) SaveInt(ElementKey(base, static_cast<int>(i)), table[i]);
}

void ReadTeamTable(std::string_view base, std::span<int> table) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = ReadIndex(ElementKey(base, static_cast<int>(i)), 0, 0, kLastTeam);
}

void ReadFlagTable(std::string_view base, std::span<bool> table) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = ReadInt(ElementKey(base, static_cast<int>(i)), 0) != 0;
}

void SaveFlagTable(std::string_view base, std::span<const bool> table) {
    for (std::size_t i = 0; i < table.size(); ++i) SaveBool(ElementKey(base, static_cast<int>(i)), table[i]);
}

void Flush() { Store().Save(); }

}  // namespace StoredValue
