#pragma once
// The keys the engine reports. A device's back key arrives as Escape.

#include <cstddef>
#include <cstdint>

namespace engine {

enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    ArrowUp, ArrowDown, ArrowLeft, ArrowRight,
    Enter, Space, Escape, Backspace, Tab,
    Count
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

// The key's bit position among the keys; -1 for None, which is never held.
constexpr int KeyIndex(KeyCode key) { return key == KeyCode::None ? -1 : static_cast<int>(key); }

}  // namespace engine
