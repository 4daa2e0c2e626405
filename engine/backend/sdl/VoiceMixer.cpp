/*
 * Keeps one voice per source id: Handle starts, changes or removes voices, and Mix adds each one
 * into the output buffer and drops those that have ended. A voice's position carries over between
 * Mix calls, so a clip runs on smoothly across buffers.
 */
#include "engine/backend/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// At least 1, since AddInto divides by the rate.
VoiceMixer::VoiceMixer(int outputSampleRate) : outputSampleRate_(std::max(outputSampleRate, 1)) {}

void VoiceMixer::Handle(const AudioEvent& event) {
    switch (event.kind) {
        case AudioEventKind::Play:
            if (!event.clip || event.clip->Samples().empty() || event.clip->sampleRate <= 0) {
                Log::Warning("sound \"" + event.ClipName() + "\" has no samples to play");
                // A clip that can't be played still ends what the source was playing.
                voices_.erase(event.sourceId);
                return;
            }
            voices_[event.sourceId] = {event.clip, 0.0, event.volume, event.loop};
            break;
        case AudioEventKind::Stop: voices_.erase(event.sourceId); break;
        case AudioEventKind::Change:
            // A change for a source that isn't playing is ignored; it doesn't start a sound.
            if (const auto found = voices_.find(event.sourceId); found != voices_.end()) {
                found->second.volume = event.volume;
                found->second.loop = event.loop;
            }
            break;
    }
}

void VoiceMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = AddInto(voice->second, out) ? std::next(voice) : voices_.erase(voice);
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

bool VoiceMixer::AddInto(Voice& voice, std::span<float> out) const {
    const std::vector<float>& samples = voice.clip->Samples();
    const auto count = static_cast<double>(samples.size());
    // Clip samples per output sample: a 22050 Hz clip at 44100 Hz moves 0.5 each time.
    const double step = static_cast<double>(voice.clip->sampleRate) / outputSampleRate_;
    for (float& sample : out) {
        if (voice.position >= count) {
            if (!voice.loop) return false;
            // Keeps the overshoot so the loop stays in time: position 100.5 in a 100-sample clip
            // becomes 0.5.
            voice.position = std::fmod(voice.position, count);
        }
        // Straight-line resampling between neighbours; the one after the last is the first
        // again for a loop and silence otherwise.
        const auto at = static_cast<size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(at));
        const float next = at + 1 < samples.size() ? samples[at + 1] : voice.loop ? samples[0] : 0.0f;
        // At position 2.25, between samples 0.4 and 0.8, this adds 0.5 times the volume.
        sample += (samples[at] + (next - samples[at]) * fraction) * voice.volume;
        voice.position += step;
    }
    return voice.loop || voice.position < count;
}

}  // namespace engine
