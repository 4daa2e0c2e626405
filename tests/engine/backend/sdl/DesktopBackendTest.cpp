#include "tests/engine/backend/sdl/DesktopBackendTest.h"

#include <stdlib.h>

#include "engine/backend/sdl/LeakCheckSuppressions.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Screen.h"

// The libraries keep some memory of their own to the end; the leak checker (in sanitizer builds)
// is told so, and still looks at every allocation of ours.
extern "C" const char* __lsan_default_suppressions() { return engine::kDesktopLeakSuppressions; }

namespace engine::testing {

void OpenOffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // The software renderer draws on the test's own thread: no pool of drawing threads is left
    // running at exit for the leak checker to stumble over.
    setenv("LP_NUM_THREADS", "0", 1);
    if (!SdlVideo::IsOpen()) SdlVideo::Open(VideoUse::Images);
}

std::unique_ptr<SdlBackend> OpenOffscreenBackend(int width, int height, float frameLength) {
    SdlBackendSettings settings;
    settings.window.width = width;
    settings.window.height = height;
    settings.fixedFrameLength = frameLength;
    settings.sound = false;
    std::unique_ptr<SdlBackend> backend = SdlVideo::IsOpen() ? SdlBackend::Open(settings) : nullptr;
    EXPECT_TRUE(backend) << "no offscreen GL window: see the log lines above";
    return backend;
}

void DesktopBackendTest::TearDown() {
    Screen::width = 800;
    Screen::height = 480;
}

}  // namespace engine::testing
