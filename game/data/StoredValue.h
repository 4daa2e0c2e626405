#pragma once
// How the game's values sit in the engine's key-value store: booleans as ints that read true
// only when 1, int tables one key per element (base key + decimal index, no separator), 64-bit
// values as decimal text. Reads of values that index a table are checked against its range.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace StoredValue {

int ReadInt(const std::string& key, int absent);
// The stored int; nullopt when the key is absent or holds no int (a text "2" or a real 2.0 reads
// as 2; any other value of another kind is logged).
std::optional<int> FindInt(const std::string& key);
bool Has(const std::string& key);
void SaveInt(const std::string& key, int value);
bool ReadBool(const std::string& key, bool absent);
void SaveBool(const std::string& key, bool value);
std::string ReadText(const std::string& key);
void SaveText(const std::string& key, const std::string& value);
// Empty or unparsable text reads 0.
int64_t ReadInt64(const std::string& key);
void SaveInt64(const std::string& key, int64_t value);
// A stored value outside [min, max] is logged and reads as `absent`.
int ReadIndex(const std::string& key, int absent, int min, int max);
// The same, none when the stored value is outside [min, max] (logged) or holds no int.
std::optional<int> FindIndex(const std::string& key, int min, int max);
// An amount (a balance, a count, a tally): a stored negative is damage, logged and read as 0.
int ReadAmount(const std::string& key, int absent);

// The key of element i of a table or of the record with id i.
std::string ElementKey(std::string_view base, int i);

// Tables, one key per element (absent elements read 0).
void ReadTable(std::string_view base, std::span<int> table);
void SaveTable(std::string_view base, std::span<const int> table);
// A table of distinct team numbers or table positions (a fixture order, a standings order, a cup
// draw or round): while none of it is stored it reads all 0; an element that is missing, outside
// 0 to 31 or a repeat is logged and reads as the first number the table lacks.
void ReadTeamTable(std::string_view base, std::span<int> table);
// A table of amounts: a negative element is logged and reads 0.
void ReadAmountTable(std::string_view base, std::span<int> table);
// A table of flags that reads true for any non-zero element.
void ReadFlagTable(std::string_view base, std::span<bool> table);
void SaveFlagTable(std::string_view base, std::span<const bool> table);

// Flushes the store to disk at once (the store reports a failure itself).
void Flush();

}  // namespace StoredValue
