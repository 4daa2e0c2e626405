#pragma once
// The mixer of the headless backend: plays nothing and keeps every event in order.

#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class RecordingAudioMixer : public AudioMixer {
public:
    void Handle(const AudioEvent& event) override { events_.push_back(event); }

    const std::vector<AudioEvent>& Events() const { return events_; }
    // How many events of that kind name the clip.
    int Count(AudioEventKind kind, std::string_view clipName) const;
    void Clear() { events_.clear(); }

private:
    std::vector<AudioEvent> events_;
};

}  // namespace engine
