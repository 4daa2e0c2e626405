#include "game/ui/framework/UISceneAudioControl.h"

#include "engine/audio/AudioSource.h"
#include "game/data/GameData.h"

namespace {

constexpr float kFullVolumeSetting = 100.0f;

float Volume(int setting) { return static_cast<float>(setting) / kFullVolumeSetting; }

}  // namespace

void UISceneAudioControl::OnCreated() {
    instance = this;
    if (MenuMusic != nullptr) MenuMusic->SetLoop(true);
}

void UISceneAudioControl::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

engine::AudioSource* UISceneAudioControl::SourceOf(AudioType soundType) const {
    switch (soundType) {
        case AudioType::MenuMusic:
            return MenuMusic;
        case AudioType::Button_Menu:
            return Button_Menu;
        case AudioType::Button_Back:
            return Button_Back;
        case AudioType::Button_Pay:
            return Button_Pay;
        case AudioType::Button_AddCapacity:
            return Button_AddCapacity;
        default:
            return nullptr;
    }
}

void UISceneAudioControl::PlaySound(AudioType soundType) {
    engine::AudioSource* source = SourceOf(soundType);
    if (source == nullptr || source->IsPlaying()) return;
    if (soundType == AudioType::MenuMusic) {
        const int setting = GameData::ReadSettingMenuMusic();
        if (setting <= 0) return;
        source->SetVolume(Volume(setting));
    } else if (!GameData::ReadSettingSFX()) {
        return;
    }
    source->Play();
}

void UISceneAudioControl::SetMusicVolume(int currentNumber) {
    if (MenuMusic == nullptr) return;
    if (MenuMusic->IsPlaying()) {
        if (currentNumber <= 0) MenuMusic->Stop();
        MenuMusic->SetVolume(Volume(currentNumber));
    } else if (currentNumber > 0) {
        MenuMusic->SetVolume(Volume(currentNumber));
        MenuMusic->Play();
    }
}

void UISceneAudioControl::StopAllSounds() {
    if (MenuMusic != nullptr && MenuMusic->IsPlaying()) MenuMusic->Stop();
}
