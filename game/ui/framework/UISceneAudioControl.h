#pragma once
// The menu scene's sounds: the looping menu music and the four button clicks, one audio source
// each. A sound already playing is not started again; a kind without a source plays nothing.
// The music plays at the music setting's volume (none at 0); the clicks only while the
// sound-effects setting is on. The instance is the last one made, and none once the menu scene
// has gone.

#include "engine/core/Component.h"
#include "game/match/presentation/AudioType.h"

namespace engine {
class AudioSource;
}

class UISceneAudioControl : public engine::Component {
public:
    static UISceneAudioControl* GetInstance() { return instance; }

    void PlaySound(AudioType soundType);
    // 0 to 100: a playing music stops at 0 or less, and takes the volume in any case; a music
    // not playing starts at a volume above 0.
    void SetMusicVolume(int currentNumber);
    void StopAllSounds();

    // Set in the scene.
    engine::AudioSource* MenuMusic = nullptr;
    engine::AudioSource* Button_Menu = nullptr;
    engine::AudioSource* Button_Back = nullptr;
    engine::AudioSource* Button_Pay = nullptr;
    engine::AudioSource* Button_AddCapacity = nullptr;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::AudioSource* SourceOf(AudioType soundType) const;

    static inline UISceneAudioControl* instance = nullptr;
};
