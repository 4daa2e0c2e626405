#pragma once
// The running application: quitting, and whether anybody looks at its frames. A quit asked for
// during a frame takes effect when that frame has ended (see MainLoop).

namespace engine {

class Application {
public:
    static void Quit();
    static bool IsQuitting();
    // What the backend says at the start of each frame (Backend::ShowsFrames): false where nobody
    // looks at the frames, so that what only the picture shows can be left undone.
    static bool FramesSeen();
    static void SetFramesSeen(bool seen);

    // Used by the main loop when it starts.
    static void Reset();
};

}  // namespace engine
