/*
 * Passes frame time down to the registered sources and their events up to the mixer. Sources enter
 * and leave the list through their own constructor and Leave, so the raw pointers are not owned
 * here.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::Main() {
    static AudioSystem* main = [] {
        static AudioSystem system;
        EngineModule::Register(system);
        return &system;
    }();
    return *main;
}

void AudioSystem::OnFrameStart() { Advance(Time::UnscaledDelta()); }

void AudioSystem::Advance(float seconds) {
    // An infinite time is refused too, since it would turn a looping source's position into a
    // non-number.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning("audio: playback not advanced by a frame time of " + std::to_string(seconds));
        return;
    }
    // AudioSource::Advance sends no events, so no mixer code runs while the list is being walked.
    for (AudioSource* source : sources_) source->Advance(seconds);
}

int AudioSystem::Register(AudioSource* source) {
    sources_.push_back(source);
    return nextSourceId_++;
}

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::Notify(AudioEvent event) const {
    if (!mixer_) return;
    event.frame = Time::FrameCount();
    mixer_->Handle(event);
}

}  // namespace engine
