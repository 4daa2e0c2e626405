#pragma once
// The game's synthesised sounds in the audio system's library, once per test program, so that the
// audio sources of a match scene built afterwards have their clips. A test program that uses it
// links sound_synth.

#include "engine/audio/AudioSystem.h"
#include "tools/sound-synth/GameSounds.h"

inline void RegisterMatchSoundsOnce() {
    static const int registered = soundsynth::RegisterGameSounds(engine::AudioSystem::Main().Clips());
    (void)registered;
}
