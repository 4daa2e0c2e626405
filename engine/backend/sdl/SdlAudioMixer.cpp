#include "engine/backend/sdl/SdlAudioMixer.h"

#include <string>

#include "engine/backend/sdl/LibraryMessages.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
// About 12 ms of sound per pull: short enough for a kick to sound with its frame.
constexpr Uint16 kSamplesPerPull = 512;

}  // namespace

std::unique_ptr<SdlAudioMixer> SdlAudioMixer::Open() {
    // The sound system's libraries tell of a missing device or runtime folder on standard error;
    // those lines go to the log, which says once that there is no sound device.
    if (WithLibraryMessagesLogged("SDL audio", [] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) {
        Log::Info(std::string("no sound device: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioMixer> mixer(new SdlAudioMixer());
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kSamplesPerPull;
    wanted.callback = Fill;
    wanted.userdata = mixer.get();
    SDL_AudioSpec got{};
    mixer->device_ = WithLibraryMessagesLogged("SDL audio", [&] {
        return SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    });
    if (mixer->device_ == 0) {
        Log::Info(std::string("no sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->channels_ = std::max<int>(got.channels, 1);
    mixer->voices_ = std::make_unique<VoiceMixer>(got.freq);
    Log::Info("sound on " + std::string(SDL_GetCurrentAudioDriver()) + " at " + std::to_string(got.freq) + " Hz");
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

SdlAudioMixer::~SdlAudioMixer() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioMixer::Handle(const AudioEvent& event) {
    // A deferred clip is made here, before the device is locked, not on the audio thread.
    if (event.kind == AudioEventKind::Play && event.clip) event.clip->Samples();
    SDL_LockAudioDevice(device_);
    voices_->Handle(event);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioMixer::Fill(void* self, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<SdlAudioMixer*>(self);
    const auto frames = static_cast<size_t>(bytes) / sizeof(float) / static_cast<size_t>(mixer.channels_);
    mixer.mono_.resize(frames);
    mixer.voices_->Mix(mixer.mono_);
    auto* out = reinterpret_cast<float*>(stream);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < mixer.channels_; ++c) *out++ = mixer.mono_[f];
}

}  // namespace engine
