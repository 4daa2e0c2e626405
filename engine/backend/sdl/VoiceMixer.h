#pragma once
// The sound of every playing audio source mixed into one stream at the output's sample rate:
// each source plays its clip from the start on Play (again from the start when it already
// plays), scaled by its volume, around and around when it loops; Stop silences it and a sound
// that is not looping ends by itself at the clip's end. Clips at another sample rate are
// resampled on the way. The sum is clipped to [-1, 1].

#include <map>
#include <memory>
#include <span>

#include "engine/audio/AudioMixer.h"

namespace engine {

class VoiceMixer {
public:
    explicit VoiceMixer(int outputSampleRate);

    void Handle(const AudioEvent& event);
    // Fills `out` with the next samples of the mix, moving every sound on.
    void Mix(std::span<float> out);
    size_t PlayingCount() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in the clip's samples
        float volume = 1.0f;
        bool loop = false;
    };

    // Adds the voice into `out`; false once it has played to its end.
    bool AddInto(Voice& voice, std::span<float> out) const;

    int outputSampleRate_;
    std::map<int, Voice> voices_;  // by source id
};

}  // namespace engine
