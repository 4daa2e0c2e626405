#pragma once
// Writes and deletes made since the last commit, kept in memory so that reads see them and a
// failed commit loses nothing: they are written to the database together, in one transaction.

#include "engine/store/StoreValue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PendingChanges {
public:
    // A key's change: its new value, or nullopt when it was deleted.
    using Entries = std::map<std::string, std::optional<StoreValue>, std::less<>>;

    void Set(std::string_view key, StoreValue value);
    void Erase(std::string_view key);
    // Deletes every key, the stored ones included; later Sets still apply.
    void EraseAll();
    void Clear();

    // Null when the key is untouched since the last commit.
    const std::optional<StoreValue>* Find(std::string_view key) const;
    bool ErasesAll() const { return erasesAll_; }
    bool Empty() const { return !erasesAll_ && entries_.empty(); }
    const Entries& Changes() const { return entries_; }

private:
    Entries entries_;
    bool erasesAll_ = false;
};

}  // namespace engine
