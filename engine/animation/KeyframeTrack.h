#pragma once
// Keyframes of one animated target (a node's local offset or a screen-element property),
// sampled by linear interpolation between neighbouring keys and held before the first and
// after the last.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/PropertyValue.h"
#include "engine/core/Vector3.h"

namespace engine::animation {

template <class Value>
struct Keyframe {
    float time = 0.0f;
    Value value{};
};

template <class Value>
struct KeyframeTrack {
    std::string target;                  // node or property name
    std::vector<Keyframe<Value>> keys;   // times ascending

    Value Sample(float time) const {
        if (keys.empty()) return Value{};
        const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                            [](float t, const Keyframe<Value>& k) { return t < k.time; });
        if (after == keys.begin()) return keys.front().value;
        if (after == keys.end()) return keys.back().value;
        const Keyframe<Value>& a = *(after - 1);
        const Keyframe<Value>& b = *after;
        const float f = (time - a.time) / (b.time - a.time);
        return a.value + (b.value - a.value) * f;
    }
};

// A node's offset from its rest place, in its parent's space.
using NodeTrack = KeyframeTrack<Vector3>;
using PropertyTrack = KeyframeTrack<PropertyValue>;

}  // namespace engine::animation
