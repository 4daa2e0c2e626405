#pragma once
// The match scene's sound effects. For now it keeps the sounds asked for, in order, and plays
// nothing.

#include <vector>

#include "game/match/framework/SolenInstance.h"
#include "game/match/presentation/AudioType.h"

class FootballAudioControl : public SolenInstance<FootballAudioControl> {
public:
    void PlaySound(AudioType soundType) { playedSounds.push_back(soundType); }
    void StopAllSounds() { ++stopAllSoundsCalls; }

    std::vector<AudioType> playedSounds;
    int stopAllSoundsCalls = 0;
};
