/*
 * Holds the playing state and time of one sound. Play, Stop and the setters change that state and
 * report it through the AudioSystem, which in turn drives Advance. The constructor registers the
 * source there and Leave takes it out again.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

AudioSource::AudioSource(AudioSystem& system) : system_(system), id_(system.Register(this)) {}

AudioSource::~AudioSource() { Leave(); }

void AudioSource::OnDestroyed() { Leave(); }

void AudioSource::Leave() {
    // Stopping comes first so that the mixer still hears the end of the sound. A second Leave,
    // from the destructor after OnDestroyed, sends nothing more because playing_ is already false.
    Stop();
    system_.Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stops before the swap, so the Stop event names the old clip.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (IsDestroyed()) return;
    if (!clip_) {
        Log::Warning("audio: source " + std::to_string(id_) + " has no clip to play");
        return;
    }
    playing_ = true;
    time_ = 0.0f;
    Notify(AudioEventKind::Play);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    time_ = 0.0f;
    Notify(AudioEventKind::Stop);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (playing_) Notify(AudioEventKind::Change);
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Warning("audio: source " + std::to_string(id_) + " keeps its volume; the new one is not a number");
        return;
    }
    const float clamped = Mathf::Clamp01(volume);
    if (clamped == volume_) return;
    volume_ = clamped;
    if (playing_) Notify(AudioEventKind::Change);
}

void AudioSource::Advance(float seconds) {
    if (!playing_) return;
    time_ += seconds;
    const float length = clip_->Length();
    if (time_ < length) return;
    if (loop_) {
        // Carries the overshoot into the next round: 2.5 s into a 2 s clip continues at 0.5 s. A
        // clip of length 0 stays at 0, as fmod by 0 gives no number.
        time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
        return;
    }
    playing_ = false;
    time_ = 0.0f;
}

void AudioSource::Notify(AudioEventKind kind) const {
    system_.Notify({kind, id_, clip_, volume_, loop_, 0});
}

}  // namespace engine
