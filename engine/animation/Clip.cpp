/*
 * Tests a clip definition and words the first fault it meets, an empty string meaning that there
 * is none. Name and length come first, because every key time is then measured against that
 * length; node tracks follow, then property tracks, through the same templates. Nothing is changed
 * or logged here.
 */
#include "engine/animation/Clip.h"

#include <cmath>
#include <cstddef>
#include <set>

namespace engine::animation {

namespace {

bool IsFinite(const Vector3& v) { return v.IsFinite(); }

bool IsFinite(const PropertyValue& v) {
    for (float f : v.values)
        if (!std::isfinite(f)) return false;
    return true;
}

template <class Value>
std::string TrackProblem(const KeyframeTrack<Value>& track, float length) {
    if (track.target.empty()) return "a track without a target name";
    if (track.keys.empty()) return "track \"" + track.target + "\" has no keys";
    // Starting at zero refuses a negative first time. Equal times pass: 0, 0.4, 0.4 is accepted,
    // 0.4 then 0.3 is not.
    float previous = 0.0f;
    for (std::size_t i = 0; i < track.keys.size(); ++i) {
        const Keyframe<Value>& key = track.keys[i];
        if (!std::isfinite(key.time) || key.time < previous || key.time > length)
            return "track \"" + track.target + "\" has a key time out of order or outside the clip";
        // Finite values alone are not enough: 3e38 after -3e38 passes here, but their difference
        // overflows a float.
        if (!IsFinite(key.value)) return "track \"" + track.target + "\" has a value that is not a number";
        // Between two keys the track blends across their difference.
        if (i > 0 && !IsFinite(key.value - track.keys[i - 1].value))
            return "track \"" + track.target + "\" has neighbouring values too far apart to blend";
        previous = key.time;
    }
    return {};
}

template <class Value>
std::string TracksProblem(const std::vector<KeyframeTrack<Value>>& tracks, float length) {
    // Made anew per call, so a node track and a property track may share a name.
    std::set<std::string> targets;
    for (const KeyframeTrack<Value>& track : tracks) {
        if (std::string problem = TrackProblem(track, length); !problem.empty()) return problem;
        if (!targets.insert(track.target).second) return "track \"" + track.target + "\" appears twice";
    }
    return {};
}

}  // namespace

std::string Clip::Problem() const {
    if (name.empty()) return "a clip without a name";
    if (!std::isfinite(length) || length <= 0.0f) return "clip \"" + name + "\" has a length that is not positive";
    std::string problem = TracksProblem(nodeTracks, length);
    if (problem.empty()) problem = TracksProblem(propertyTracks, length);
    return problem.empty() ? problem : "clip \"" + name + "\": " + problem;
}

}  // namespace engine::animation
