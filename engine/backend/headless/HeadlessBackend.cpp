/*
 * Puts the backend's own input script and recording mixer into the main Input and AudioSystem
 * while it lives, and takes them out again when it goes.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace engine {

HeadlessBackend::HeadlessBackend(float frameLength) : frameLength_(frameLength) {
    if (!std::isfinite(frameLength) || frameLength <= 0.0f) {
        Log::Warning("frame length " + std::to_string(frameLength) + " refused, using 1/60 s");
        frameLength_ = kDefaultFrameLength;
    }
    Input::Main().SetSource(&scriptedInput_);
    AudioSystem::Main().SetMixer(&recordedAudio_);
}

HeadlessBackend::~HeadlessBackend() {
    // Only its own pointers are cleared, as they would dangle once the members are gone; a source
    // or mixer set since then by other code stays.
    if (Input::Main().Source() == &scriptedInput_) Input::Main().SetSource(nullptr);
    if (AudioSystem::Main().Mixer() == &recordedAudio_) AudioSystem::Main().SetMixer(nullptr);
}

void HeadlessBackend::MakeReproducible(int32_t seed) {
    Random::Platform().Reseed(seed);
    Clock::SetSource(std::make_unique<CountingTickSource>(seed));
}

}  // namespace engine
