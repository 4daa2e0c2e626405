#pragma once
// The menu scene's sounds. For now it plays the looping menu music at the volume of the music
// setting (none at 0).

#include "engine/core/Component.h"
#include "game/match/presentation/AudioType.h"

namespace engine {
class AudioSource;
}

class UISceneAudioControl : public engine::Component {
public:
    static UISceneAudioControl* GetInstance() { return instance; }

    // A sound already playing is not started again; a kind without a source plays nothing.
    void PlaySound(AudioType soundType);

    // Set in the scene.
    engine::AudioSource* MenuMusic = nullptr;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline UISceneAudioControl* instance = nullptr;
};
