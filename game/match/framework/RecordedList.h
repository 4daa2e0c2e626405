#pragma once
// A list the instant replay reads back: the random draws, the per-step ball and input states and
// the decisions measured on bodies, appended in the order the match made them. Positions count
// from the match's start: entries no replay can reach any more (those made before the oldest
// snapshot kept) are dropped from the front, and the positions of the others stay as they were,
// so that the lengths a snapshot saved stay valid.

#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class RecordedList {
public:
    RecordedList() = default;
    // A list holding these entries from that position.
    explicit RecordedList(std::vector<T> entries, int first = 0) : entries_(std::move(entries)), first_(first) {}

    // Entries made since the match began, dropped ones included: the position of the next one.
    int Length() const { return first_ + static_cast<int>(entries_.size()); }
    // The entry at that position, or null when it was dropped or is not made yet.
    const T* At(int position) const {
        const int index = position - first_;
        return index >= 0 && index < static_cast<int>(entries_.size()) ? &entries_[static_cast<size_t>(index)]
                                                                       : nullptr;
    }
    const T& Append(const T& entry) { return entries_.emplace_back(entry); }
    // Drops the entries before that position; the positions of the others stay.
    void DropBefore(int position) {
        const int count = position - first_;
        if (count <= 0) return;
        if (count >= static_cast<int>(entries_.size())) {
            first_ += static_cast<int>(entries_.size());
            entries_.clear();
        } else {
            entries_.erase(entries_.begin(), entries_.begin() + count);
            first_ = position;
        }
        // A list that held many more entries than it keeps gives the room back.
        if (entries_.capacity() > 2 * entries_.size() + kKeptRoom) {
            std::vector<T> kept(entries_.begin(), entries_.end());
            entries_.swap(kept);
        }
    }
    // Empty, with positions counting from 0 again (a new match).
    void Clear() {
        std::vector<T>().swap(entries_);
        first_ = 0;
    }
    // The entries still held, from the oldest.
    const std::vector<T>& Held() const { return entries_; }
    // The memory the held entries take.
    size_t HeldBytes() const { return entries_.capacity() * sizeof(T); }

private:
    static constexpr size_t kKeptRoom = 64;

    std::vector<T> entries_;
    int first_ = 0;
};
