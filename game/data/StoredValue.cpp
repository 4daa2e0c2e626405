/*
 * Wraps the engine's current key-value store in typed reads and writes, with checks for values
 * that later serve as indexes or amounts. Single-value helpers do the work, and the table
 * functions call them once per element under a key made from base and index. Damaged values are
 * replaced in what the caller receives, but the store keeps them until something saves over them.
 */
#include "game/data/StoredValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <vector>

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

// The default travels through the store call as 1 or 0, so one comparison covers both cases. A
// stored 2 reads false here but true in ReadFlagTable.
bool ReadBool(const std::string& key, bool absent) { return Store().GetInt(key, absent ? 1 : 0) == 1; }

void SaveBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::string ReadText(const std::string& key) { return Store().GetString(key, ""); }

void SaveText(const std::string& key, const std::string& value) { Store().SetString(key, value); }

int64_t ReadInt64(const std::string& key) {
    const std::string text = ReadText(key);
    int64_t value = 0;
    // The end check rejects text that is a number only at its start: "12x" parses as 12 but stops
    // early, so it reads 0. Text too large for 64 bits also reads 0, so a caller can't tell damage
    // from a stored 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void SaveInt64(const std::string& key, int64_t value) { SaveText(key, std::to_string(value)); }

// The default is not range-checked, so a caller may pass a marker such as -1 for a range of 0 to
// 31.
int ReadIndex(const std::string& key, int absent, int min, int max) { return FindIndex(key, min, max).value_or(absent); }

std::optional<int> FindIndex(const std::string& key, int min, int max) {
    const std::optional<int> value = FindInt(key);
    // An absent value passes straight through, so the range warning below is kept for a value that
    // was really found.
    if (!value || (*value >= min && *value <= max)) return value;
    engine::Log::Warning(key + " holds " + std::to_string(*value) + ", outside " + std::to_string(min) + " to " +
                         std::to_string(max) + "; it reads as absent");
    return std::nullopt;
}

int ReadAmount(const std::string& key, int absent) {
    // The default goes through the same sign check as a stored value, so a negative default would
    // also come back as 0.
    const int value = ReadInt(key, absent);
    if (value >= 0) return value;
    engine::Log::Warning(key + " holds " + std::to_string(value) + ", a negative amount; reading 0");
    return 0;
}

// With no separator, bases must not differ just by trailing digits: base "A" element 12 and base
// "A1" element 2 share the key "A12".
std::string ElementKey(std::string_view base, int i) { return std::string(base) + std::to_string(i); }

void ReadTable(std::string_view base, std::span<int> table) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = ReadInt(ElementKey(base, static_cast<int>(i)), 0);
}

// Writes exactly the span's elements; keys of a longer table saved earlier stay in the store.
void SaveTable(std::string_view base, std::span<const int> table) {
    for (std::size_t i = 0; i < table.size(); ++i) SaveInt(ElementKey(base, static_cast<int>(i)), table[i]);
}

// The table may have at most 32 elements, since there are 32 numbers to hand out. Stored 5, 5, 40,
// 0 keeps the first 5 and the 0, then fills the two damaged places with 1 and 2, giving 5, 1, 2,
// 0.
void ReadTeamTable(std::string_view base, std::span<int> table) {
    std::vector<std::optional<int>> stored(table.size());
    bool anyStored = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string key = ElementKey(base, static_cast<int>(i));
        // Presence is tested apart from the range, because FindIndex gives none for both. A table
        // whose sole stored entry is out of range still counts as stored and is repaired.
        if (!Has(key)) continue;
        anyStored = true;
        stored[i] = FindIndex(key, 0, kLastTeam);
    }
    std::fill(table.begin(), table.end(), 0);
    if (!anyStored) return;
    // Each team stands in the table once: an entry that is missing, out of range or a repeat is
    // damaged, and reads as the first team the table lacks, so that no team meets itself or twice.
    std::array<bool, kLastTeam + 1> used{};
    // Gaps are collected first and filled after the whole pass, so a replacement can't take a
    // number that a later valid entry holds.
    std::vector<std::size_t> damaged;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (stored[i] && !used[static_cast<std::size_t>(*stored[i])]) {
            table[i] = *stored[i];
            used[static_cast<std::size_t>(*stored[i])] = true;
        } else {
            damaged.push_back(i);
        }
    }
    if (damaged.empty()) return;
    // The search position carries over between gaps: numbers below it are already used, and used
    // marks are not cleared.
    std::size_t next = 0;
    for (const std::size_t i : damaged) {
        while (used[next]) ++next;
        table[i] = static_cast<int>(next);
        used[next] = true;
    }
    engine::Log::Warning(std::string(base) + " has " + std::to_string(damaged.size()) +
                         " entries that are missing, out of range or repeated (entry " + std::to_string(damaged.front()) +
                         " first); they read as the teams it lacks");
}

void ReadAmountTable(std::string_view base, std::span<int> table) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = ReadAmount(ElementKey(base, static_cast<int>(i)), 0);
}

void ReadFlagTable(std::string_view base, std::span<bool> table) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = ReadInt(ElementKey(base, static_cast<int>(i)), 0) != 0;
}

// Saves true as 1, which both ReadFlagTable and ReadBool read back as true.
void SaveFlagTable(std::string_view base, std::span<const bool> table) {
    for (std::size_t i = 0; i < table.size(); ++i) SaveBool(ElementKey(base, static_cast<int>(i)), table[i]);
}

void Flush() { Store().Save(); }

}  // namespace StoredValue
