/*
 * Starts the looping menu music on request, through an instance that registers itself on creation.
 */
#include "game/ui/framework/UISceneAudioControl.h"

#include "engine/audio/AudioSource.h"
#include "game/data/GameData.h"

namespace {

constexpr float kFullVolumeSetting = 100.0f;

}  // namespace

void UISceneAudioControl::OnCreated() {
    instance = this;
    if (MenuMusic != nullptr) MenuMusic->SetLoop(true);
}

void UISceneAudioControl::OnDestroyed() {
    // An older instance destroyed after a newer one registered must not clear the newer one's
    // pointer.
    if (instance == this) instance = nullptr;
}

void UISceneAudioControl::PlaySound(AudioType soundType) {
    if (soundType != AudioType::MenuMusic || MenuMusic == nullptr || MenuMusic->IsPlaying()) return;
    const int setting = GameData::ReadSettingMenuMusic();
    if (setting <= 0) return;
    // A setting of 50 plays at volume 0.5.
    MenuMusic->SetVolume(static_cast<float>(setting) / kFullVolumeSetting);
    MenuMusic->Play();
}
