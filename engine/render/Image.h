#pragma once
// RGBA pixels with 8 bits per channel, stored row by row from the top row down (the order of
// image files); x runs left to right and y top to bottom.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Rgba8 fill = {})
        : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = fill.r;
            rgba[i + 1] = fill.g;
            rgba[i + 2] = fill.b;
            rgba[i + 3] = fill.a;
        }
    }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba8 At(int x, int y) const {
        const size_t i = Offset(x, y);
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void Set(int x, int y, Rgba8 c) {
        const size_t i = Offset(x, y);
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    bool operator==(const Image&) const = default;

private:
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

}  // namespace engine
