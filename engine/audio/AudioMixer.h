#pragma once
// What a backend hears of the audio sources: a sound starting (also again from the start), a
// sound stopped before its end, and a volume or loop change while a sound plays. A sound that
// reaches its end is not reported: the mixer plays it out by itself.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioEventKind { Play, Stop, Change };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    int sourceId = 0;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    // The engine's frame count when it happened (Time::FrameCount).
    int frame = 0;

    std::string ClipName() const { return clip ? clip->name : std::string(); }
};

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual void Handle(const AudioEvent& event) = 0;
};

}  // namespace engine
