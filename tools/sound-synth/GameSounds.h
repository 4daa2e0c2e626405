#pragma once
// The game's sounds, made by the synthesiser at start-up so that no sound file is needed. Each
// clip is named after the sound kind the game plays: "MenuMusic", "Acclaim_Regretful",
// "Acclaim_Audience", "Acclaim_GetGoal", "Acclaim_WinGame", "Ball_Shoot", "Ball_Touch",
// "Whistle_Long", "Whistle_Shoot", "Button_Menu", "Button_Back", "Button_Pay" and
// "Button_AddCapacity". "Acclaim_Audience" and "MenuMusic" are made to loop.

#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/Synthesiser.h"

namespace soundsynth {

inline constexpr int kGameSampleRate = 22050;

std::vector<engine::SynthRecipe> GameSoundRecipes();

// Registers every game sound in the library, each synthesised when it is first played; returns
// how many clips were registered.
int RegisterGameSounds(engine::AudioClipLibrary& library, int sampleRate = kGameSampleRate);

}  // namespace soundsynth
