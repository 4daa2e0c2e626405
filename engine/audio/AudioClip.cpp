#include "engine/audio/AudioClip.h"

namespace engine {

float AudioClip::Length() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(samples.size()) / sampleRate) : 0.0f;
}

std::string AudioClip::Problem() const {
    if (name.empty()) return "it has no name";
    if (sampleRate <= 0) return "\"" + name + "\" has no sample rate";
    return {};
}

}  // namespace engine
