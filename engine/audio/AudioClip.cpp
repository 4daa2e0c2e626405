/*
 * Serves samples and length for plain and deferred clips alike; copies of a deferred clip share
 * one Deferral, so its samples are made once for all of them.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip AudioClip::Deferred(std::string name, int sampleRate, std::size_t sampleCount,
                              std::function<std::vector<float>()> make) {
    AudioClip clip{std::move(name), sampleRate, {}, std::make_shared<Deferral>()};
    clip.deferral->sampleCount = sampleCount;
    clip.deferral->make = std::move(make);
    return clip;
}

const std::vector<float>& AudioClip::Samples() const {
    if (!deferral) return samples;
    // Other callers wait here until the samples are complete; if `make` throws, the next call
    // tries again.
    std::call_once(deferral->made, [this] {
        if (deferral->make) deferral->samples = deferral->make();
        // Pads with silence or cuts to the announced count, so that Length, which never triggers
        // the making, agrees with the samples.
        deferral->samples.resize(deferral->sampleCount, 0.0f);
    });
    return deferral->samples;
}

float AudioClip::Length() const {
    const std::size_t count = deferral ? deferral->sampleCount : samples.size();
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(count) / sampleRate) : 0.0f;
}

std::string AudioClip::Problem() const {
    if (name.empty()) return "it has no name";
    if (sampleRate <= 0) return "\"" + name + "\" has no sample rate";
    return {};
}

}  // namespace engine
