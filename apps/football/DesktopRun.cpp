/*
 * Plays the game through the SDL backend, either in a window or as a screenshot run that saves its
 * last frame. RunDesktop opens the video, the backend, the main loop and the launch in that order
 * and takes them down in reverse. An empty result means that the video or the backend did not
 * open, while status 1 means that the run took place but gave no picture.
 */
#include "apps/football/DesktopRun.h"

#include <memory>
#include <string>

#include "apps/football/GameLaunch.h"
#include "apps/football/ScreenTaps.h"
#include "engine/backend/sdl/ScreenshotFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/match/presentation/CalculateFrameRadio.h"

namespace football {

namespace {

// The frames on the input of a script, as a headless run has it, with the options' taps on them;
// only the last is drawn.
int RunScreenshot(engine::SdlBackend& backend, engine::MainLoop& loop, const PlayOptions& options) {
    engine::InputScript script;
    engine::Input::Main().SetSource(&script);
    ScreenTaps taps(options.taps);
    for (int frame = 1; frame <= *options.frames; ++frame) {
        taps.QueueFrame(frame, script);
        // Asked for before the frame runs, since only captured frames are drawn. With --frames 3,
        // frames 1 and 2 run undrawn and frame 3 is captured; a game that quits on frame 2 never
        // gets here and leaves nothing captured.
        if (frame == *options.frames) backend.CaptureNextFrame();
        if (!loop.RunFrame()) break;
    }
    // The script is a local of this function, so the input must let go of it before the function
    // returns.
    engine::Input::Main().SetSource(nullptr);
    std::string error;
    if (!backend.Captured() || !engine::ScreenshotFile::Write(options.screenshot, *backend.Captured(), error)) {
        // When nothing was captured, Write is not called and the error stays empty, which selects
        // the message about quitting early.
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
        settings.drawCapturedFramesOnly = true;
        settings.sound = false;
    }
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Open(settings);
    if (!backend) {
        engine::SdlVideo::Close();
        return std::nullopt;
    }
    int status = 0;
    {
        // This inner scope destroys the launch and then the loop while the backend they use still
        // exists.
        engine::MainLoop loop(*backend);
        const GameLaunch launch(options);
        if (options.fps) ShowFrameRate();
        // Without --frames the loop is given -1 and runs until the window is closed.
        if (screenshot)
            status = RunScreenshot(*backend, loop, options);
        else
            loop.Run(options.frames.value_or(-1));
    }
    // Reset by hand, because the pointer's own destructor would run only after the video had been
    // closed.
    backend.reset();
    engine::SdlVideo::Close();
    return status;
}

std::string NoWindowNotice() {
    return "football: no display to open a window on (the log " + (engine::Log::StateFolder("football") / "football.log").string() +
           " says why), so this run is headless; for a window start it on a desktop, or for a picture add "
           "--screenshot FILE.png --frames N\n";
}

}  // namespace football
