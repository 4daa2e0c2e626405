#pragma once
// The desktop backend: a window with GL drawing, frames paced to the game's target frame rate
// on real time, the screen's size and density from the window, the application's input from
// the mouse, touches, keys and game pads (SdlInput), and its sound on an SDL audio device.
// Closing the window ends the loop. Needs SdlVideo to be open.
//
// With a fixed frame length it begins every frame at once and reports that length, so a run
// steps exactly as the headless backend does (screenshots, tests).

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/GamePads.h"
#include "engine/backend/sdl/GlWindow.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/SdlAudioMixer.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Backend.h"
#include "engine/render/Image.h"

namespace engine {

struct SdlBackendSettings {
    WindowSettings window;
    std::filesystem::path fontFile = FontSet::kDefaultFontFile;
    std::optional<float> fixedFrameLength;
    // Only the frames asked for with CaptureNextFrame are drawn (and shown); the others are run and
    // thrown away, so that a picture of the hundredth frame costs one frame's drawing.
    bool drawCapturedFramesOnly = false;
    bool sound = true;
    // Game-pad mappings to add to SDL's own; empty looks beside the program (GamePads).
    std::filesystem::path controllerMappings;
};

class SdlBackend : public Backend {
public:
    // Null, with a log line, when the window, the GL context or the drawing cannot be had.
    static std::unique_ptr<SdlBackend> Open(const SdlBackendSettings& settings);
    ~SdlBackend() override;

    std::optional<float> BeginFrame() override;
    void Present() override;

    // The next frame presented is also read back, before it is shown.
    void CaptureNextFrame() { captureNext_ = true; }
    // The last frame read back.
    const std::optional<Image>& Captured() const { return captured_; }

private:
    SdlBackend(const SdlBackendSettings& settings, std::unique_ptr<GlWindow> window, std::unique_ptr<Renderer> renderer);
    // False when the event asks the program to end.
    bool Handle(const SDL_Event& event);
    void TakeScreenFromWindow();
    void ApplySleepTimeout();

    std::optional<float> fixedFrameLength_;
    bool drawCapturedFramesOnly_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Renderer> renderer_;
    SdlInput input_;
    GamePads pads_;
    std::unique_ptr<SdlAudioMixer> audio_;
    FramePacer pacer_;
    int appliedSleepTimeout_;
    bool captureNext_ = false;
    std::optional<Image> captured_;
};

}  // namespace engine
