#pragma once
// The mixer of the headless backend: plays nothing. It keeps, in order, the events of the latest
// frame that had any, and a count of every event by kind and clip since the last Clear, so that
// a long run in one process (many matches) holds one frame's events and a count per clip, never
// the whole run's.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class RecordingAudioMixer : public AudioMixer {
public:
    void Handle(const AudioEvent& event) override;

    // The events of the latest frame that had any, in order.
    const std::vector<AudioEvent>& Events() const { return events_; }
    // How many events of that kind have named the clip since the last Clear.
    int Count(AudioEventKind kind, std::string_view clipName) const;
    void Clear();

private:
    std::vector<AudioEvent> events_;
    std::map<std::pair<AudioEventKind, std::string>, int> counts_;
};

}  // namespace engine
