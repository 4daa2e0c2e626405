/*
 * Turns a recipe of layers into the samples of a clip. Synthesise checks the recipe, adds each
 * valid layer into one silent buffer and finally scales the sum down if it is too loud.
 * SynthesiseWhenPlayed makes the same check at once but leaves the work to the deferred clip. Both
 * take the sample count from one function, so a clip's length is the same either way.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One period of the waveform at phase p in [0, 1).
float Wave(Waveform waveform, double p, Random& noise) {
    switch (waveform) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case Waveform::Square: return p < 0.5 ? 1.0f : -1.0f;
        // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
        case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Waveform::Sawtooth: return static_cast<float>(2.0 * p - 1.0);
        case Waveform::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0.0f;
}

std::string LayerProblem(const SynthLayer& layer) {
    for (float v : {layer.start, layer.duration, layer.frequency, layer.endFrequency, layer.gain, layer.attack,
                    layer.release, layer.vibratoRate, layer.vibratoDepth, layer.tremoloRate, layer.tremoloDepth,
                    layer.lowPass}) {
        if (!std::isfinite(v) || v < 0.0f) return "a value is negative or not a number";
    }
    // The glide divides by the frequency and takes a logarithm, so a tone cannot start from 0;
    // noise does not use its frequency.
    if (layer.waveform != Waveform::Noise && layer.frequency <= 0.0f) return "a tone needs a positive frequency";
    return {};
}

// Fade-in, fade-out and tremolo at time t into a layer.
float Envelope(const SynthLayer& layer, double t) {
    double e = 1.0;
    if (layer.attack > 0.0f) e = std::min(e, t / layer.attack);
    // The lower of the two ramps wins. With a duration of 1 s and a release of 0.2 s, the level at
    // 0.9 s is 0.5.
    if (layer.release > 0.0f) e = std::min(e, (layer.duration - t) / layer.release);
    e = std::clamp(e, 0.0, 1.0);
    // Swings between full level and 1 minus the depth, starting at full: a depth of 0.4 dips to
    // 0.6 half a tremolo cycle in.
    if (layer.tremoloDepth > 0.0f) e *= 1.0 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremoloRate * t));
    return static_cast<float>(e);
}

void AddLayer(const SynthLayer& layer, int sampleRate, Random& noise, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::llround(static_cast<double>(layer.start) * sampleRate));
    const auto count = static_cast<std::size_t>(std::llround(static_cast<double>(layer.duration) * sampleRate));
    const double endFrequency = layer.endFrequency > 0.0f ? layer.endFrequency : layer.frequency;
    // The glide is exponential, so equal times cover equal musical intervals: from 200 to 800 Hz,
    // the halfway point is 400 Hz, not 500.
    const double glide = std::log(endFrequency / layer.frequency);
    // Coefficient of a one-pole low-pass filter. A value of 1 makes `filtered` equal to the raw
    // wave, which is how a layer without a low-pass goes through unchanged.
    const double filter = layer.lowPass > 0.0f ? 1.0 - std::exp(-kTwoPi * layer.lowPass / sampleRate) : 1.0;
    // Noise has no phase; a layer without vibrato or glide skips their sine and exponential,
    // which would multiply by exactly 1, and the phase wraps only once it reaches 1.
    const bool hasPhase = layer.waveform != Waveform::Noise;
    const bool hasVibrato = layer.vibratoDepth != 0.0f;
    const bool hasGlide = glide != 0.0;
    double phase = 0.0;
    double filtered = 0.0;
    // The second condition cuts off a layer that runs past the end of the recipe.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        filtered += filter * (Wave(layer.waveform, phase, noise) - filtered);
        out[first + i] += static_cast<float>(filtered) * layer.gain * Envelope(layer, t);
        // Noise leaves here, before `glide` is used, because with a frequency of 0 it has no
        // meaningful value.
        if (!hasPhase) continue;
        const double vibrato = hasVibrato ? 1.0 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t) : 1.0;
        const double frequency = (hasGlide ? layer.frequency * std::exp(glide * t / layer.duration) : layer.frequency) * vibrato;
        // Accumulating the phase, rather than computing it from t, keeps the wave continuous while
        // the frequency changes.
        phase += frequency / sampleRate;
        // fmod also handles a step of more than one whole period, which subtracting 1 would not.
        if (phase >= 1.0) phase = std::fmod(phase, 1.0);
    }
}

// Whether the recipe can be synthesised at the sample rate, with an error line when not.
bool Synthesisable(const SynthRecipe& recipe, int sampleRate) {
    if (sampleRate > 0 && std::isfinite(recipe.length) && recipe.length >= 0.0f) return true;
    Log::Error("audio: cannot synthesise \"" + recipe.name + "\" at " + std::to_string(sampleRate) +
               " samples a second for " + std::to_string(recipe.length) + " s");
    return false;
}

std::size_t SampleCount(const SynthRecipe& recipe, int sampleRate) {
    return static_cast<std::size_t>(std::llround(static_cast<double>(recipe.length) * sampleRate));
}

}  // namespace

std::optional<AudioClip> Synthesise(const SynthRecipe& recipe, int sampleRate) {
    if (!Synthesisable(recipe, sampleRate)) return std::nullopt;
    AudioClip clip{recipe.name, sampleRate, {}};
    clip.samples.assign(SampleCount(recipe, sampleRate), 0.0f);
    // One generator serves all the layers in turn, so changing a noise layer's length also changes
    // the noise of those after it.
    Random noise(recipe.noiseSeed);
    for (const SynthLayer& layer : recipe.layers) {
        if (const std::string problem = LayerProblem(layer); !problem.empty()) {
            Log::Warning("audio: a layer of \"" + recipe.name + "\" is left out: " + problem);
            continue;
        }
        AddLayer(layer, sampleRate, noise, clip.samples);
    }
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    // Scales only when the sum exceeds full level, keeping the balance between layers: with a peak
    // of 1.6, a sample of 0.8 becomes 0.5. Quieter sounds keep their level.
    if (peak > 1.0f) {
        for (float& s : clip.samples) s /= peak;
    }
    return clip;
}

std::optional<AudioClip> SynthesiseWhenPlayed(const SynthRecipe& recipe, int sampleRate) {
    if (!Synthesisable(recipe, sampleRate)) return std::nullopt;
    // The recipe is captured by value because the samples may be made long after the caller's
    // recipe is gone.
    return AudioClip::Deferred(recipe.name, sampleRate, SampleCount(recipe, sampleRate), [recipe, sampleRate] {
        std::optional<AudioClip> clip = Synthesise(recipe, sampleRate);
        return clip ? std::move(clip->samples) : std::vector<float>{};
    });
}

}  // namespace engine
