#pragma once
// Images keep their rows top first; GL keeps them bottom first. This turns one into the other.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The RGBA rows of a width × height picture in the opposite order.
inline std::vector<uint8_t> RowsReversed(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> reversed(rgba.size());
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (size_t row = 0; row < static_cast<size_t>(height); ++row)
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    reversed.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(height) - 1 - row) * rowBytes));
    return reversed;
}

}  // namespace engine
