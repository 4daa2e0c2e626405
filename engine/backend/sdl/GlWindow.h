#pragma once
// A resizable SDL window with an OpenGL 3.3 core context, current on the calling thread. Needs
// SdlVideo to be open. Swapping never waits for the display's refresh: the frame pacer keeps
// the frame rate.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::string title = "Football";
};

class GlWindow {
public:
    // Null, with a log line, when the window or a 3.3 core context cannot be had.
    static std::unique_ptr<GlWindow> Open(const WindowSettings& settings);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    uint32_t Id() const;
    // The size in pixels of what GL draws to (larger than the window's size on a high-density
    // display).
    ScreenSize DrawableSize() const;
    // Pixels per window coordinate, for mouse and touch positions.
    Vector2 PixelsPerPoint() const;
    // Dots per inch of the display the window is on; 0 when the display does not say.
    float Dpi() const;
    // Lets the display dim and sleep on its own schedule, or keeps it awake.
    void KeepDisplayAwake(bool awake);
    void Swap();

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine
