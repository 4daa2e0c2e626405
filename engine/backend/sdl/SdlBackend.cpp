/*
 * Ties the SDL window, renderer, input and sound to the game loop. BeginFrame drains the event
 * queue into the pads and the input, follows changes of the window and the sleep setting, and
 * answers with the frame's length; Present draws the current draw list and shows it. The
 * constructor registers the input source and the mixer with the engine's shared systems, and the
 * destructor withdraws them.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/BackBuffer.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FrameDrawing.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlBackendSettings& settings) {
    if (!SdlVideo::IsOpen()) {
        Log::Error("the desktop backend needs SDL video to be open");
        return nullptr;
    }
    // The window comes first because the renderer builds its shaders in the window's GL context;
    // as members they are destroyed in reverse, renderer before window.
    std::unique_ptr<GlWindow> window = GlWindow::Open(settings.window);
    if (!window) return nullptr;
    std::unique_ptr<Renderer> renderer = Renderer::Create(settings.fontFile);
    if (!renderer) return nullptr;
    return std::unique_ptr<SdlBackend>(new SdlBackend(settings, std::move(window), std::move(renderer)));
}

SdlBackend::SdlBackend(const SdlBackendSettings& settings, std::unique_ptr<GlWindow> window, std::unique_ptr<Renderer> renderer)
    : fixedFrameLength_(settings.fixedFrameLength),
      drawCapturedFramesOnly_(settings.drawCapturedFramesOnly),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      pads_(settings.controllerMappings),
      audio_(settings.sound ? SdlAudioMixer::Open() : nullptr),
      appliedSleepTimeout_(Screen::sleepTimeout) {
    TakeScreenFromWindow();
    window_->KeepDisplayAwake(appliedSleepTimeout_ == Screen::kNeverSleep);
    FrameDrawing::Instance();
    Input::Main().SetSource(&input_);
    AudioSystem::Main().SetMixer(audio_.get());
}

SdlBackend::~SdlBackend() {
    // Withdrawn only if still this backend's own, so a source or mixer set later by others stays.
    // This body runs while input_ and audio_ still exist.
    if (Input::Main().Source() == &input_) Input::Main().SetSource(nullptr);
    if (audio_ && AudioSystem::Main().Mixer() == audio_.get()) AudioSystem::Main().SetMixer(nullptr);
}

std::optional<float> SdlBackend::BeginFrame() {
    SDL_Event event;
    // A quit ends the loop at once, leaving later events in the queue unread.
    while (SDL_PollEvent(&event))
        if (!Handle(event)) return std::nullopt;
    ApplySleepTimeout();
    if (fixedFrameLength_) return fixedFrameLength_;
    return pacer_.BeginFrame(Time::TargetFrameRate());
}

void SdlBackend::Present() {
    if (drawCapturedFramesOnly_ && !captureNext_) return;
    renderer_->Draw(FrameDrawing::Instance().Current());
    if (captureNext_) {
        // Read before Swap, after which the back buffer's contents are undefined.
        captured_ = ReadBackBuffer(window_->DrawableSize());
        captureNext_ = false;
    }
    window_->Swap();
}

bool SdlBackend::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_->Id() &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
        TakeScreenFromWindow();
    pads_.Handle(event);
    input_.Handle(event);
    return true;
}

void SdlBackend::TakeScreenFromWindow() {
    const ScreenSize size = window_->DrawableSize();
    Screen::width = size.width;
    Screen::height = size.height;
    Screen::dpi = window_->Dpi();
    input_.SetScreen(size, window_->PixelsPerPoint());
}

void SdlBackend::ApplySleepTimeout() {
    // The window is told only of changes; the constructor has already applied the first value.
    if (Screen::sleepTimeout == appliedSleepTimeout_) return;
    appliedSleepTimeout_ = Screen::sleepTimeout;
    window_->KeepDisplayAwake(appliedSleepTimeout_ == Screen::kNeverSleep);
}

}  // namespace engine
