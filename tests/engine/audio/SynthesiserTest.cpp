/*
 * Renders small recipes at 8000 samples a second and judges the clips by measurable traits instead
 * of stored waveforms: sign changes stand for pitch and brightness, extremes for loudness, zeros
 * for silence. Tone builds the layers, the tests adjust single fields, and Synthesise turns the
 * recipe into a clip or returns null with a logged error. The last test checks that the deferred
 * form gives the same samples as the immediate one.
 */
#include "engine/audio/Synthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 8000;

// A tone crosses zero twice a period, so the count is about 2 * frequency * seconds. It compares
// neighbours within from (included) to to (excluded), and zero counts as positive, so silence
// gives no changes.
int SignChanges(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) changes += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return changes;
}

SynthLayer Tone(Waveform waveform, float frequency, float duration) {
    SynthLayer layer;
    layer.waveform = waveform;
    layer.frequency = frequency;
    layer.duration = duration;
    return layer;
}

TEST(SynthesiserTest, TonesSoundAtTheirFrequencyAndGlide) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth}) {
        const auto clip = Synthesise({"Tone", 1.0f, {Tone(w, 500.0f, 1.0f)}}, kRate);
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->samples.size(), 8000u);
        // 500 Hz for one second gives 2 * 500 = 1000 changes; the margin of 4 allows for where the
        // wave starts and ends.
        EXPECT_NEAR(SignChanges(clip->samples, 0, 8000), 1000, 4) << static_cast<int>(w);
    }

    // Two octaves in one second, so the middle is one octave up. The 400 samples around sample
    // 4000 last 0.05 s and should hold about 2 * 500 * 0.05 = 50 changes.
    SynthLayer glide = Tone(Waveform::Sine, 250.0f, 1.0f);
    glide.endFrequency = 1000.0f;
    const auto clip = Synthesise({"Glide", 1.0f, {glide}}, kRate);
    ASSERT_TRUE(clip);
    // Exponential: half way through the glide stands at 500 Hz.
    EXPECT_NEAR(SignChanges(clip->samples, 3800, 4200), 2 * 500 * 400 / kRate, 3);
    // The first 400 samples hold about 26 changes and the last 400 about 97; a factor of 3 leaves
    // room for whole-number counts.
    EXPECT_GT(SignChanges(clip->samples, 7600, 8000), SignChanges(clip->samples, 0, 400) * 3);
}

TEST(SynthesiserTest, LayersAddUpWithinTheClipAndLoudSumsAreScaledToAPeakOfOne) {
    SynthLayer late = Tone(Waveform::Square, 100.0f, 2.0f);  // runs past the clip's end
    // Half a second is sample 4000, so the samples before it must be exactly zero.
    late.start = 0.5f;
    late.attack = late.release = 0.0f;
    SynthLayer second = late;
    // The same wave in step with the first layer, so the two add up instead of cancelling, and the
    // sum goes beyond 1.
    second.gain = 2.0f;
    const auto clip = Synthesise({"Loud", 1.0f, {late, second}}, kRate);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->samples.size(), 8000u);
    EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.begin() + 4000, [](float s) { return s == 0.0f; }));
    EXPECT_FLOAT_EQ(*std::max_element(clip->samples.begin(), clip->samples.end()), 1.0f);
    EXPECT_FLOAT_EQ(*std::min_element(clip->samples.begin(), clip->samples.end()), -1.0f);
}

TEST(SynthesiserTest, NoiseIsReproducibleAndDarkenedByTheLowPass) {
    // Noise takes a frequency of 0, which is refused for a sine in the next test.
    SynthLayer hiss = Tone(Waveform::Noise, 0.0f, 1.0f);
    SynthLayer rumble = hiss;
    rumble.lowPass = 200.0f;
    const auto a = Synthesise({"Crowd", 1.0f, {hiss}}, kRate);
    const auto b = Synthesise({"Crowd", 1.0f, {hiss}}, kRate);
    const auto dark = Synthesise({"Crowd", 1.0f, {rumble}}, kRate);
    ASSERT_TRUE(a && b && dark);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_LT(SignChanges(dark->samples, 0, 8000) * 2, SignChanges(a->samples, 0, 8000));
}

TEST(SynthesiserTest, UnusableRecipesAndLayersAreReported) {
    LogCapture log;
    EXPECT_FALSE(Synthesise({"Bad", 1.0f, {}}, 0));
    EXPECT_FALSE(Synthesise({"Bad", -1.0f, {}}, kRate));
    EXPECT_FALSE(Synthesise({"Bad", NAN, {}}, kRate));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    SynthLayer silentTone = Tone(Waveform::Sine, 0.0f, 1.0f);
    SynthLayer negative = Tone(Waveform::Sine, 440.0f, -1.0f);
    SynthLayer wobble = Tone(Waveform::Sine, 440.0f, 1.0f);
    wobble.vibratoDepth = NAN;
    // Each of the three layers is dropped with one warning, but the recipe itself is usable, so a
    // clip still comes back: 0.5 s * 8000 = 4000 samples of silence.
    const auto clip = Synthesise({"Quiet", 0.5f, {silentTone, negative, wobble}}, kRate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, std::vector<float>(4000, 0.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "positive frequency"));
}

TEST(SynthesiserTest, ADeferredClipIsSynthesisedOnceWhenItsSamplesAreFirstAsked) {
    SynthLayer wobble = Tone(Waveform::Sine, 440.0f, 0.5f);
    wobble.vibratoRate = 6.0f;
    wobble.vibratoDepth = 0.05f;
    const SynthRecipe recipe{"Wobble", 0.75f, {wobble, Tone(Waveform::Noise, 0.0f, 0.75f)}, 3};
    const auto now = Synthesise(recipe, kRate);
    const auto later = SynthesiseWhenPlayed(recipe, kRate);
    ASSERT_TRUE(now && later);
    // This must be checked before Samples() is called, since that call does the synthesis. The
    // length is known without it.
    EXPECT_TRUE(later->samples.empty());
    EXPECT_FLOAT_EQ(later->Length(), 0.75f);
    EXPECT_EQ(later->Samples(), now->samples);
    // The same address twice means the samples are kept after the first call.
    EXPECT_EQ(&later->Samples(), &later->Samples());

    LogCapture log;
    // A bad rate is refused when the clip is asked for, not put off until it is played.
    EXPECT_FALSE(SynthesiseWhenPlayed({"Bad", 1.0f, {}}, 0));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
