/*
 * Empties the event list only when an event with another frame number arrives, so the last events
 * stay readable through silent frames.
 */
#include "engine/audio/RecordingAudioMixer.h"

namespace engine {

void RecordingAudioMixer::Handle(const AudioEvent& event) {
    if (!events_.empty() && events_.back().frame != event.frame) events_.clear();
    events_.push_back(event);
    // Events without a clip are counted under the empty name.
    ++counts_[{event.kind, event.ClipName()}];
}

int RecordingAudioMixer::Count(AudioEventKind kind, std::string_view clipName) const {
    const auto count = counts_.find({kind, std::string(clipName)});
    return count != counts_.end() ? count->second : 0;
}

void RecordingAudioMixer::Clear() {
    events_.clear();
    counts_.clear();
}

}  // namespace engine
