#include "tests/engine/backend/sdl/DesktopBackendTest.h"

#include <stdlib.h>

#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Screen.h"

namespace engine::testing {

void DesktopBackendTest::SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    SdlVideo::Open(VideoUse::Images);
}

void DesktopBackendTest::TearDown() {
    Screen::width = 800;
    Screen::height = 480;
}

std::unique_ptr<SdlBackend> DesktopBackendTest::OpenBackend(int width, int height) {
    SdlBackendSettings settings;
    settings.window.width = width;
    settings.window.height = height;
    settings.fixedFrameLength = kFrameLength;
    std::unique_ptr<SdlBackend> backend = SdlVideo::IsOpen() ? SdlBackend::Open(settings) : nullptr;
    EXPECT_TRUE(backend) << "no offscreen GL window: see the log lines above";
    return backend;
}

}  // namespace engine::testing
