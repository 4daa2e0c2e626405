#pragma once
// A component that plays one clip at a time: from its start on every Play (also when it is still
// playing), once or looping, at a volume between 0 and 1. Playback time is counted by the audio
// system it belongs to; a non-looping sound stops by itself when it has played for its clip's
// length. The sound plays on whether or not the object is active; destroying the component or
// its object stops it at once.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    explicit AudioSource(AudioSystem& system = AudioSystem::Main());
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Tells this source's sounds apart from other sources' in the mixer's events.
    int Id() const { return id_; }

    // Changing the clip stops a sound that is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // Without a clip nothing plays and a warning is logged; a destroyed source plays nothing.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip; 0 when stopped.
    float PlaybackTime() const { return time_; }

    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    // Clamped to [0, 1]; a value that is not a number is ignored with a warning.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

protected:
    void OnDestroyed() override;

private:
    friend class AudioSystem;
    void Leave();
    void Advance(float seconds);
    void Notify(AudioEventKind kind) const;

    AudioSystem& system_;
    int id_;
    std::shared_ptr<const AudioClip> clip_;
    bool playing_ = false;
    bool loop_ = false;
    float volume_ = 1.0f;
    float time_ = 0.0f;
};

}  // namespace engine
