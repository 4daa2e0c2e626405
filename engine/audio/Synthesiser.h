#pragma once
// Builds clips from a recipe of layered tones and noise, so that a game can make its sounds
// without sound files. The same recipe and sample rate always give the same samples.
//
// Each layer is one voice: a waveform whose frequency glides exponentially from `frequency` to
// `endFrequency` over the layer, with optional vibrato (frequency wobble) and tremolo (volume
// wobble), linear fade-in and fade-out, and an optional low-pass filter that darkens it (noise
// through a low cut-off gives a crowd's rumble). The layers are summed; when the sum peaks above
// 1 the whole clip is scaled down to a peak of 1.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

struct SynthLayer {
    Waveform waveform = Waveform::Sine;
    float start = 0.0f;         // seconds from the start of the clip
    float duration = 0.0f;      // seconds; the layer is cut off at the end of the clip
    float frequency = 440.0f;   // Hz at the layer's start (not used by noise)
    float endFrequency = 0.0f;  // Hz at the layer's end; 0 keeps `frequency`
    float gain = 1.0f;
    float attack = 0.005f;      // seconds of fade-in
    float release = 0.02f;      // seconds of fade-out before the layer's end
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float tremoloRate = 0.0f;   // Hz
    float tremoloDepth = 0.0f;  // 0 to 1: how far the volume dips
    float lowPass = 0.0f;       // cut-off in Hz; 0 leaves the layer unfiltered
};

struct SynthRecipe {
    std::string name;
    float length = 0.0f;  // seconds
    std::vector<SynthLayer> layers;
    int32_t noiseSeed = 1;
};

// The clip of the recipe at the sample rate, or empty with an error line when the sample rate
// or the length is unusable. A layer with a negative or not-a-number value, or a tone without a
// positive frequency, is left out with a warning.
std::optional<AudioClip> Synthesise(const SynthRecipe& recipe, int sampleRate);
// The same clip deferred: checked now, its samples synthesised when first asked for.
std::optional<AudioClip> SynthesiseWhenPlayed(const SynthRecipe& recipe, int sampleRate);

}  // namespace engine
