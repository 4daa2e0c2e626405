#pragma once
// The running application: quitting. A quit asked for during a frame takes effect when that
// frame has ended (see MainLoop).

namespace engine {

class Application {
public:
    static void Quit();
    static bool IsQuitting();

    // Used by the main loop when it starts.
    static void Reset();
};

}  // namespace engine
