#pragma once
// The value of an animated screen-element property: up to four floats (a tint's r, g, b, a; an
// inset's x, y, width, height; an alpha in the first slot). Unused slots stay 0.

#include <array>

namespace engine::animation {

struct PropertyValue {
    static constexpr int kMaxComponents = 4;
    std::array<float, kMaxComponents> values{};

    PropertyValue operator+(const PropertyValue& o) const {
        PropertyValue r;
        for (int i = 0; i < kMaxComponents; ++i) r.values[i] = values[i] + o.values[i];
        return r;
    }
    PropertyValue operator-(const PropertyValue& o) const { return *this + o * -1.0f; }
    PropertyValue operator*(float s) const {
        PropertyValue r;
        for (int i = 0; i < kMaxComponents; ++i) r.values[i] = values[i] * s;
        return r;
    }
    PropertyValue operator/(float s) const { return *this * (1.0f / s); }
    bool operator==(const PropertyValue& o) const = default;
};

}  // namespace engine::animation
