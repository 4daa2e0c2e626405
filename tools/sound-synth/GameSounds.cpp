#include "tools/sound-synth/GameSounds.h"

#include <cmath>
#include <utility>

namespace soundsynth {

using engine::SynthLayer;
using engine::SynthRecipe;
using engine::Waveform;

namespace {

float NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

SynthLayer Layer(Waveform waveform, float start, float duration, float frequency, float gain) {
    SynthLayer layer;
    layer.waveform = waveform;
    layer.start = start;
    layer.duration = duration;
    layer.frequency = frequency;
    layer.gain = gain;
    return layer;
}

SynthLayer Glide(Waveform waveform, float duration, float from, float to, float gain) {
    SynthLayer layer = Layer(waveform, 0.0f, duration, from, gain);
    layer.endFrequency = to;
    return layer;
}

SynthLayer Noise(float start, float duration, float lowPass, float gain) {
    SynthLayer layer = Layer(Waveform::Noise, start, duration, 0.0f, gain);
    layer.lowPass = lowPass;
    return layer;
}

SynthLayer Faded(SynthLayer layer, float attack, float release) {
    layer.attack = attack;
    layer.release = release;
    return layer;
}

// A pea whistle: a high tone with a fast rattle, and a little breath.
SynthRecipe Whistle(const char* name, float length) {
    SynthLayer tone = Faded(Layer(Waveform::Sine, 0.0f, length, 2900.0f, 0.6f), 0.01f, 0.06f);
    tone.vibratoRate = 28.0f;
    tone.vibratoDepth = 0.04f;
    tone.tremoloRate = 28.0f;
    tone.tremoloDepth = 0.45f;
    return {name, length, {tone, Faded(Noise(0.0f, length, 6000.0f, 0.08f), 0.01f, 0.06f)}, 11};
}

// A thump whose pitch drops fast, with a short click of the impact.
SynthRecipe Kick(const char* name, float length, float from, float to, float gain) {
    return {name, length,
            {Faded(Glide(Waveform::Sine, length, from, to, gain), 0.001f, length * 0.6f),
             Faded(Noise(0.0f, 0.03f, 1500.0f, gain * 0.5f), 0.0f, 0.02f)},
            5};
}

// Crowd noise: a dark rumble and a brighter murmur swelling in and out. The swell completes
// whole cycles over the length, so the clip loops without a jump in level.
SynthRecipe Crowd() {
    constexpr float kLength = 6.0f;
    SynthLayer rumble = Faded(Noise(0.0f, kLength, 700.0f, 0.5f), 0.0f, 0.0f);
    rumble.tremoloRate = 0.5f;
    rumble.tremoloDepth = 0.3f;
    SynthLayer murmur = Faded(Noise(0.0f, kLength, 2500.0f, 0.15f), 0.0f, 0.0f);
    murmur.tremoloRate = 1.0f / 3.0f;
    murmur.tremoloDepth = 0.4f;
    return {"Acclaim_Audience", kLength, {rumble, murmur}, 2};
}

SynthRecipe GoalCheer() {
    return {"Acclaim_GetGoal", 3.5f,
            {Faded(Noise(0.0f, 3.5f, 1800.0f, 0.9f), 0.4f, 2.0f), Faded(Noise(0.0f, 3.5f, 500.0f, 0.5f), 0.2f, 1.5f)},
            3};
}

// A crowd's disappointed "ohh": a falling groan over the rumble.
SynthRecipe Groan() {
    SynthLayer voice = Faded(Glide(Waveform::Sawtooth, 2.2f, 220.0f, 150.0f, 0.15f), 0.3f, 1.2f);
    voice.lowPass = 600.0f;
    voice.vibratoRate = 5.0f;
    voice.vibratoDepth = 0.02f;
    return {"Acclaim_Regretful", 2.5f, {Faded(Noise(0.0f, 2.5f, 400.0f, 0.7f), 0.3f, 1.5f), voice}, 4};
}

// Cheering under a rising fanfare that ends on a held chord.
SynthRecipe Victory() {
    SynthRecipe recipe{"Acclaim_WinGame", 4.0f, {Faded(Noise(0.0f, 4.0f, 1800.0f, 0.5f), 0.3f, 2.0f)}, 6};
    const int fanfare[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const float start = 0.25f * static_cast<float>(i);
        const float duration = i == 3 ? 1.5f : 0.22f;
        recipe.layers.push_back(Faded(Layer(Waveform::Triangle, start, duration, NoteFrequency(fanfare[i]), 0.35f), 0.01f, 0.1f));
    }
    for (int note : {72, 76, 79}) {
        recipe.layers.push_back(Faded(Layer(Waveform::Triangle, 0.75f, 1.5f, NoteFrequency(note), 0.2f), 0.01f, 0.6f));
    }
    return recipe;
}

SynthRecipe Click(const char* name, float length, float from, float to, Waveform waveform, float gain) {
    return {name, length, {Faded(Glide(waveform, length, from, to, gain), 0.001f, length * 0.6f)}, 1};
}

// A coin: two bright notes, the second ringing on.
SynthRecipe Coin() {
    return {"Button_Pay", 0.35f,
            {Faded(Layer(Waveform::Triangle, 0.0f, 0.1f, 988.0f, 0.4f), 0.001f, 0.03f),
             Faded(Layer(Waveform::Triangle, 0.08f, 0.27f, 1319.0f, 0.4f), 0.001f, 0.2f)},
            1};
}

// Four bars at 120 beats a minute over C, A minor, F and G: a bass note on every beat, eighth-note
// arpeggios and a soft held chord. Every note ends inside the clip, so it loops cleanly.
SynthRecipe MenuMusic() {
    constexpr float kBeat = 0.5f;
    constexpr int kChords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    constexpr int kArpeggio[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    SynthRecipe recipe{"MenuMusic", 16 * kBeat, {}, 7};
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = 4 * kBeat * static_cast<float>(bar);
        const int* chord = kChords[bar];
        for (int beat = 0; beat < 4; ++beat) {
            const float start = barStart + kBeat * static_cast<float>(beat);
            recipe.layers.push_back(Faded(Layer(Waveform::Triangle, start, 0.45f, NoteFrequency(chord[0] - 24), 0.35f), 0.005f, 0.2f));
        }
        for (int step = 0; step < 8; ++step) {
            const float start = barStart + 0.5f * kBeat * static_cast<float>(step);
            recipe.layers.push_back(Faded(Layer(Waveform::Square, start, 0.22f, NoteFrequency(chord[kArpeggio[step]] + 12), 0.08f), 0.005f, 0.12f));
        }
        for (int i = 0; i < 3; ++i) {
            recipe.layers.push_back(Faded(Layer(Waveform::Sine, barStart, 4 * kBeat - 0.05f, NoteFrequency(chord[i]), 0.12f), 0.2f, 0.4f));
        }
    }
    return recipe;
}

}  // namespace

std::vector<SynthRecipe> GameSoundRecipes() {
    return {
        MenuMusic(),
        Groan(),
        Crowd(),
        GoalCheer(),
        Victory(),
        Kick("Ball_Shoot", 0.25f, 140.0f, 45.0f, 0.9f),
        Kick("Ball_Touch", 0.12f, 180.0f, 80.0f, 0.5f),
        Whistle("Whistle_Long", 1.2f),
        Whistle("Whistle_Shoot", 0.35f),
        Click("Button_Menu", 0.06f, 1200.0f, 1200.0f, Waveform::Square, 0.3f),
        Click("Button_Back", 0.07f, 700.0f, 500.0f, Waveform::Square, 0.3f),
        Coin(),
        Click("Button_AddCapacity", 0.18f, 600.0f, 1400.0f, Waveform::Sine, 0.4f),
    };
}

int RegisterGameSounds(engine::AudioClipLibrary& library, int sampleRate) {
    int registered = 0;
    for (const SynthRecipe& recipe : GameSoundRecipes()) {
        auto clip = engine::SynthesiseWhenPlayed(recipe, sampleRate);
        if (clip && library.Add(std::move(*clip))) ++registered;
    }
    return registered;
}

}  // namespace soundsynth
