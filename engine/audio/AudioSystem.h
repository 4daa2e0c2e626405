#pragma once
// The sounds of the application: the clip library, the live audio sources and the mixer that
// hears them. Once a frame the loop advances every playing source by the frame's real (unscaled)
// time, so sounds play on through a pause of the game and a non-looping source stops once it has
// played for its clip's length.

#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    AudioSystem() : clips_("audio clip") {}
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Main();

    AudioClipLibrary& Clips() { return clips_; }
    const AudioClipLibrary& Clips() const { return clips_; }

    // The mixer that hears the sources; not owned. Without one nothing is heard.
    void SetMixer(AudioMixer* mixer) { mixer_ = mixer; }

    // Advances every playing source by `seconds` of real time; a negative or not-a-number time
    // is ignored with a warning.
    void Advance(float seconds);
    int Frames() const { return frames_; }

private:
    friend class AudioSource;
    int Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Notify(AudioEvent event) const;

    AudioClipLibrary clips_;
    AudioMixer* mixer_ = nullptr;
    std::vector<AudioSource*> sources_;
    int nextSourceId_ = 1;
    int frames_ = 0;
};

}  // namespace engine
