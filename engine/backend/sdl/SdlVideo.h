#pragma once
// SDL's video subsystem and its GL library, opened once for the process.
//
// SDL falls back to its offscreen driver when no display answers. A window on that driver shows
// nothing, so it counts only where it is wanted: when SDL_VIDEODRIVER names it, or when the
// caller only renders to images (screenshots, tests).

#include <string>

namespace engine {

enum class VideoUse {
    Window,  // a window a player looks at: needs a display (or SDL_VIDEODRIVER=offscreen)
    Images,  // frames read back into images: the offscreen driver will do
};

class SdlVideo {
public:
    // Opens the subsystem for the use; false, with a log line saying why, when no usable video
    // driver or GL library is there. Once open it stays open until Close.
    static bool Open(VideoUse use);
    static bool IsOpen();
    // The name of the driver in use ("x11", "wayland", "offscreen"); empty while closed.
    static std::string DriverName();
    // Shuts SDL down. Test programs leave it open, so the GL drivers stay loaded to the end.
    static void Close();
};

}  // namespace engine
