#include "engine/audio/RecordingAudioMixer.h"

#include <algorithm>

namespace engine {

int RecordingAudioMixer::Count(AudioEventKind kind, std::string_view clipName) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == kind && e.ClipName() == clipName;
    }));
}

}  // namespace engine
