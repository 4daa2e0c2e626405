#pragma once
// What the main loop needs from a platform: the length of each frame and a place to show it.
// The headless backend runs on virtual time; a desktop backend waits for and measures real time.

#include <optional>

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    // Begins the next frame: its unscaled length in seconds, or nothing when the platform asks
    // the loop to stop (e.g. the window was closed).
    virtual std::optional<float> BeginFrame() = 0;
    // Shows what the frame drew.
    virtual void Present() = 0;
    // Whether anybody looks at the frames: where nobody does, work done only for the picture may
    // be left undone (Application::FramesSeen).
    virtual bool ShowsFrames() const { return true; }
};

}  // namespace engine
