/*
 * PlaySound looks up the source through SourceOf, then lets the setting and the source's playing
 * state decide whether it starts. Sources may be left unset, so each use checks for null first.
 */
#include "game/match/presentation/FootballAudioControl.h"

#include "engine/audio/AudioSource.h"
#include "game/data/GameData.h"

void FootballAudioControl::OnCreated() {
    // The override replaces the base's version, so that one has to be called explicitly.
    SolenInstance::OnCreated();
    if (Acclaim_Audience) Acclaim_Audience->SetLoop(true);
}

engine::AudioSource* FootballAudioControl::SourceOf(AudioType soundType) const {
    switch (soundType) {
        case AudioType::Acclaim_Regretful:
            return Acclaim_Regretful;
        case AudioType::Acclaim_Audience:
            return Acclaim_Audience;
        case AudioType::Acclaim_GetGoal:
            return Acclaim_GetGoal;
        case AudioType::Acclaim_WinGame:
            return Acclaim_WinGame;
        case AudioType::Ball_Shoot:
            return Ball_Shoot;
        case AudioType::Ball_Touch:
            return Ball_Touch;
        case AudioType::Whistle_Long:
            return Whistle_Long;
        case AudioType::Whistle_Shoot:
            return Whistle_Shoot;
        case AudioType::Button_Menu:
            return Button_Menu;
        case AudioType::Button_Back:
            return Button_Back;
        // The menu music, the pay button and the capacity button end here, so asking for them
        // plays nothing.
        default:
            return nullptr;
    }
}

void FootballAudioControl::PlaySound(AudioType soundType) {
    engine::AudioSource* source = SourceOf(soundType);
    if (source == nullptr || !GameData::ReadSettingSFX()) return;
    // Repeated requests during a sound are dropped; only the short whistle gets past this test.
    if (soundType != AudioType::Whistle_Shoot && source->IsPlaying()) return;
    source->Play();
}

void FootballAudioControl::StopAllSounds() {
    if (Acclaim_Audience && Acclaim_Audience->IsPlaying()) Acclaim_Audience->Stop();
}
