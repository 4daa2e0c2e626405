/*
 * Collects changes by key, the last one for a key winning, plus a mark that everything stored is
 * to be erased. The entries count as made after that mark.
 */
#include "engine/store/PendingChanges.h"

#include <utility>

namespace engine {

void PendingChanges::Set(std::string_view key, StoreValue value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

void PendingChanges::Erase(std::string_view key) {
    // Once everything is erased there is nothing stored left for a key to hide.
    if (erasesAll_) {
        if (const auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
    } else {
        // The empty entry must stay, because it hides the stored value from reads and tells the
        // commit to delete it.
        entries_.insert_or_assign(std::string(key), std::nullopt);
    }
}

void PendingChanges::EraseAll() {
    // Setting a, erasing all and then setting b leaves only b.
    entries_.clear();
    erasesAll_ = true;
}

void PendingChanges::Clear() {
    entries_.clear();
    erasesAll_ = false;
}

const std::optional<StoreValue>* PendingChanges::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
