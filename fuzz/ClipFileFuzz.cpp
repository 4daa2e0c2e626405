// Feeds arbitrary bytes to the clip file reader as a file of assets/Animations. A file it takes
// holds only sound clips, and every track of them samples to finite values across the clip.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/ClipFile.h"

namespace {

using engine::animation::Clip;

bool Finite(const engine::Vector3& v) { return v.IsFinite(); }

bool Finite(const engine::animation::PropertyValue& v) {
    for (const float f : v.values)
        if (!std::isfinite(f)) return false;
    return true;
}

template <class Track>
void CheckSamples(const std::vector<Track>& tracks, float length) {
    for (const Track& track : tracks) {
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            if (!Finite(track.Sample(length * share))) std::abort();
        }
        for (size_t i = 1; i < track.keys.size(); ++i) {
            if (!Finite(track.Sample((track.keys[i - 1].time + track.keys[i].time) * 0.5f))) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<Clip>> clips = engine::animation::ClipFile::Parse(text, "fuzz");
    if (!clips) return 0;
    for (const Clip& clip : *clips) {
        if (!clip.Problem().empty()) std::abort();
        CheckSamples(clip.nodeTracks, clip.length);
        CheckSamples(clip.propertyTracks, clip.length);
    }
    return 0;
}
