#pragma once
// Held, pressed-this-frame and released-this-frame states of a group of buttons, derived from
// what is held in this frame and in the one before.

#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

template <std::size_t N>
class ButtonStates {
public:
    void Advance(const std::bitset<N>& held) {
        previous_ = held_;
        held_ = held;
    }

    bool Held(std::size_t i) const { return held_[i]; }
    bool Pressed(std::size_t i) const { return held_[i] && !previous_[i]; }
    bool Released(std::size_t i) const { return !held_[i] && previous_[i]; }

private:
    std::bitset<N> held_;
    std::bitset<N> previous_;
};

// The index as a bit position, or empty (with a warning naming the group) when it lies outside
// [0, count).
std::optional<std::size_t> CheckedButtonIndex(int index, std::size_t count, std::string_view group);

}  // namespace engine
