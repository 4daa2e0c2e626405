#pragma once
// An axis-aligned rectangle (x, y, width, height). In screen pixels the origin is the lower-left
// corner of the screen; in viewport units (0, 0) is the lower left and (1, 1) the upper right.

#include <ostream>

#include "engine/core/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside.
    constexpr bool Contains(const Vector2& p) const {
        return xMin() <= p.x && p.x <= xMax() && yMin() <= p.y && p.y <= yMax();
    }
    // Edges count as outside.
    constexpr bool ContainsStrictly(const Vector2& p) const {
        return xMin() < p.x && p.x < xMax() && yMin() < p.y && p.y < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ')';
}

// The size of the screen (or of a render target) in pixels.
struct ScreenSize {
    int width = 800;
    int height = 480;
    constexpr bool operator==(const ScreenSize&) const = default;
};

}  // namespace engine
