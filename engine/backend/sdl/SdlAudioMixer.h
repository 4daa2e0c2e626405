#pragma once
// The desktop's sound: one SDL audio device that plays the voice mixer's stream. SDL pulls the
// stream on its own thread; events from the game take the device's lock while they change the
// voices.

#include <SDL.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/VoiceMixer.h"

namespace engine {

class SdlAudioMixer : public AudioMixer {
public:
    // Null, with a log line, when no audio device can be opened (the game then plays silently).
    static std::unique_ptr<SdlAudioMixer> Open();
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    void Handle(const AudioEvent& event) override;

private:
    SdlAudioMixer() = default;
    static void Fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    int channels_ = 1;
    std::unique_ptr<VoiceMixer> voices_;
    std::vector<float> mono_;
};

}  // namespace engine
