#include "apps/football/DesktopRun.h"

#include <memory>
#include <string>

#include "apps/football/GameLaunch.h"
#include "engine/backend/sdl/ScreenshotFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/match/presentation/CalculateFrameRadio.h"

namespace football {

namespace {

int RunScreenshot(engine::SdlBackend& backend, engine::MainLoop& loop, const PlayOptions& options) {
    loop.Run(*options.frames - 1);
    backend.CaptureNextFrame();
    loop.RunFrame();
    std::string error;
    if (!backend.Captured() || !engine::ScreenshotFile::Write(options.screenshot, *backend.Captured(), error)) {
        engine::Log::Error("no screenshot: " + (error.empty() ? std::string("the game quit before the last frame") : error));
        return 1;
    }
    engine::Log::Info("screenshot written to " + options.screenshot);
    return 0;
}

// The frame-rate counter, through every scene.
void ShowFrameRate() {
    engine::Object* counter = engine::Scene::CreateObject("CalculateFrameRadio");
    counter->Add<CalculateFrameRadio>();
    engine::SceneManager::MarkSurvivesSceneLoads(counter);
}

}  // namespace

std::optional<int> RunDesktop(const PlayOptions& options) {
    const bool screenshot = !options.screenshot.empty();
    if (!engine::SdlVideo::Open(screenshot ? engine::VideoUse::Images : engine::VideoUse::Window)) return std::nullopt;
    engine::SdlBackendSettings settings;
    settings.window.width = options.width;
    settings.window.height = options.height;
    settings.controllerMappings = options.controllerMappings;
    if (screenshot) {
        settings.fixedFrameLength = options.frameLength;
        settings.sound = false;
    }
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Open(settings);
    if (!backend) {
        engine::SdlVideo::Close();
        return std::nullopt;
    }
    int status = 0;
    {
        engine::MainLoop loop(*backend);
        const GameLaunch launch(options);
        if (options.fps) ShowFrameRate();
        if (screenshot)
            status = RunScreenshot(*backend, loop, options);
        else
            loop.Run(options.frames.value_or(-1));
    }
    backend.reset();
    engine::SdlVideo::Close();
    return status;
}

}  // namespace football
