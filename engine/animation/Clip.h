#pragma once
// The definition of an animation clip: its name, length, wrap mode and keyframe tracks.
// Definitions are shared read-only between the players that play them; each player keeps its
// own playback state per clip.

#include <string>
#include <vector>

#include "engine/animation/KeyframeTrack.h"
#include "engine/animation/WrapMode.h"

namespace engine::animation {

struct Clip {
    std::string name;
    float length = 0.0f;  // seconds at speed 1
    WrapMode wrap = WrapMode::Once;
    std::vector<NodeTrack> nodeTracks;
    std::vector<PropertyTrack> propertyTracks;

    // What makes the clip unusable (no name, a length that is not positive, an empty or unnamed
    // track, a track named twice, keys out of order, outside [0, length] or not finite); empty
    // when the clip is sound.
    std::string Problem() const;
};

}  // namespace engine::animation
