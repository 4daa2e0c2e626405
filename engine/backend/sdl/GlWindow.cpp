/*
 * Opens an SDL window with an OpenGL 3.3 core context and owns both until it is destroyed. Open
 * tries a multisampled window and then a plain one, checks the version the driver gives, and
 * returns null with a log line when neither serves. The size and density queries ask SDL afresh at
 * each call, so they follow a resize or a move to another display.
 */
#include "engine/backend/sdl/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

// Thin things far away, such as the pitch markings, break up into dots without smoothing.
constexpr int kSmoothingSamples = 4;

// SDL uses these values when it creates the window and the context, so they must be set before
// each attempt.
void AskForCoreContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings) {
    // Smoothing first; a driver without it still gets a window.
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    for (const int samples : {kSmoothingSamples, 0}) {
        AskForCoreContext(samples);
        window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                  settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Error(std::string("no window: ") + SDL_GetError());
            return nullptr;
        }
        // The pixel format belongs to the window, so the next attempt needs a new one. After the
        // last failure the context is null and its window is already gone, which leaves the check
        // below nothing to destroy.
        if ((context = SDL_GL_CreateContext(window))) break;
        SDL_DestroyWindow(window);
    }
    if (!context) {
        Log::Error(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    // epoxy gives the version as major times 10 plus minor: 3.3 is 33, and a driver at 3.1 gives
    // 31 and is turned down.
    if (epoxy_gl_version() < kGlMajor * 10 + kGlMinor) {
        Log::Error("the OpenGL driver offers only version " + std::to_string(epoxy_gl_version()));
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // With 0, Swap does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<GlWindow>(new GlWindow(window, context));
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

uint32_t GlWindow::Id() const { return SDL_GetWindowID(window_); }

ScreenSize GlWindow::DrawableSize() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Vector2 GlWindow::PixelsPerPoint() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const ScreenSize pixels = DrawableSize();
    // A window without a size gets 1 instead of a division by zero. Otherwise 800 points shown on
    // 1600 pixels give 2.
    if (width <= 0 || height <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pixels.width) / static_cast<float>(width),
            static_cast<float>(pixels.height) / static_cast<float>(height)};
}

float GlWindow::Dpi() const {
    const int display = SDL_GetWindowDisplayIndex(window_);
    float diagonal = 0.0f;
    // 0 means that SDL cannot tell the display or its density.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal;
}

void GlWindow::KeepDisplayAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
