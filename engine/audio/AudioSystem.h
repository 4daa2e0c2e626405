#pragma once
// The sounds of the application: the clip library, the live audio sources and the mixer that
// hears them. At the start of every frame AudioSystem::Main(), an engine module, advances every
// playing source by the frame's real (unscaled) time, so sounds play on through a pause of the
// game and a non-looping source stops once it has played for its clip's length.

#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineModule.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineModule {
public:
    AudioSystem() : clips_("audio clip") {}
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Registered with the main loop on first use.
    static AudioSystem& Main();

    AudioClipLibrary& Clips() { return clips_; }
    const AudioClipLibrary& Clips() const { return clips_; }

    // The mixer that hears the sources; not owned. Without one nothing is heard.
    void SetMixer(AudioMixer* mixer) { mixer_ = mixer; }
    AudioMixer* Mixer() const { return mixer_; }

    // Advances every playing source by `seconds` of real time; a negative or not-a-number time
    // is ignored with a warning.
    void Advance(float seconds);

    void OnFrameStart() override;

private:
    friend class AudioSource;
    int Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Notify(AudioEvent event) const;

    AudioClipLibrary clips_;
    AudioMixer* mixer_ = nullptr;
    std::vector<AudioSource*> sources_;
    int nextSourceId_ = 1;
};

}  // namespace engine
