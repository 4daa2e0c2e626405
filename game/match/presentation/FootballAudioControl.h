#pragma once
// The match scene's sound effects: one audio source per match sound, set in the scene. A short
// whistle always starts again from its beginning; any other sound still playing is left alone.
// Nothing plays while the sound-effects setting is off. The audience loops; it is the only sound
// StopAllSounds stops (it cheers only during the walk-on).

#include "game/match/framework/SolenInstance.h"
#include "game/match/presentation/AudioType.h"

namespace engine {
class AudioSource;
}

class FootballAudioControl : public SolenInstance<FootballAudioControl> {
public:
    void PlaySound(AudioType soundType);
    void StopAllSounds();
    // The source of a match sound, or null (for the sounds the match does not play too).
    engine::AudioSource* SourceOf(AudioType soundType) const;

    // Set in the scene.
    engine::AudioSource* Button_Menu = nullptr;
    engine::AudioSource* Button_Back = nullptr;
    engine::AudioSource* Acclaim_Regretful = nullptr;
    engine::AudioSource* Acclaim_Audience = nullptr;
    engine::AudioSource* Acclaim_GetGoal = nullptr;
    engine::AudioSource* Acclaim_WinGame = nullptr;
    engine::AudioSource* Ball_Shoot = nullptr;
    engine::AudioSource* Ball_Touch = nullptr;
    engine::AudioSource* Whistle_Long = nullptr;
    engine::AudioSource* Whistle_Shoot = nullptr;

protected:
    // Sets the audience to loop.
    void OnCreated() override;
};
