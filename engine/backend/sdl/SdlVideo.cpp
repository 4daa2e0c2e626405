#include "engine/backend/sdl/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/backend/sdl/LibraryMessages.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kOffscreen = "offscreen";

bool open = false;

bool OffscreenNamedByEnvironment() {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    return named && std::string_view(named) == kOffscreen;
}

// SDL's video subsystem started, with what its drivers' libraries say on the way in the log.
bool StartVideo() {
    return WithLibraryMessagesLogged("SDL video", [] { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; });
}

// Images go to the offscreen driver first (unless SDL_VIDEODRIVER names another), so that a
// screenshot opens no window and looks the same with or without a display.
bool InitVideo(VideoUse use) {
    if (use == VideoUse::Images) SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreen.data());
    if (StartVideo()) return true;
    Log::Info(std::string("SDL video did not start: ") + SDL_GetError());
    if (use != VideoUse::Images) return false;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (StartVideo()) return true;
    Log::Info(std::string("SDL video did not start on any driver: ") + SDL_GetError());
    return false;
}

// An offscreen window nobody asked for would be a window nobody sees.
bool DriverServes(VideoUse use) {
    if (use == VideoUse::Images || SdlVideo::DriverName() != kOffscreen || OffscreenNamedByEnvironment()) return true;
    Log::Info("no display to open a window on");
    return false;
}

}  // namespace

bool SdlVideo::Open(VideoUse use) {
    if (open) return DriverServes(use);
    if (!InitVideo(use)) return false;
    open = true;
    if (!DriverServes(use)) {
        Close();
        return false;
    }
    if (!WithLibraryMessagesLogged("OpenGL", [] { return SDL_GL_LoadLibrary(nullptr) == 0; })) {
        Log::Info(std::string("no OpenGL library: ") + SDL_GetError());
        Close();
        return false;
    }
    Log::Info("SDL video driver: " + DriverName());
    return true;
}

bool SdlVideo::IsOpen() { return open; }

std::string SdlVideo::DriverName() {
    const char* name = open ? SDL_GetCurrentVideoDriver() : nullptr;
    return name ? name : "";
}

void SdlVideo::Close() {
    if (!open) return;
    open = false;
    SDL_Quit();
}

}  // namespace engine
