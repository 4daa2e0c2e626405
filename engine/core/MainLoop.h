#pragma once
// The main loop. Each frame, in this order:
//  1. the backend begins the frame and gives its length; time advances (Time);
//  2. modules: OnFrameStart (input);
//  3. a pending asynchronous scene load advances, and may switch scenes;
//  4. components due their first frame: OnFirstFrame;
//  5. physics steps, as many as the accumulated scaled time allows (none at time scale 0), each:
//     components' OnPhysicsStep, then modules' OnPhysicsStep (the solver, then collision notices);
//  6. components: OnFrame;
//  7. delayed routines that are due;
//  8. components: OnAfterFrame;
//  9. modules: OnDraw, then components: OnDrawImmediate, then the backend presents;
// 10. modules: OnFrameEnd; the memory of what was destroyed is reclaimed.
// The components' passes reach the components that exist after step 3; one added later in the
// frame gets its first callbacks in the next frame. A quit asked for during the frame stops the
// loop once the frame is over: every object is destroyed and the modules hear OnQuit. One loop
// runs at a time.

#include "engine/core/Backend.h"

namespace engine {

class MainLoop {
public:
    // Starts from frame 0 at time 0 with the default time settings.
    explicit MainLoop(Backend& backend);
    // Stops the loop if it is still running.
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Runs one frame; false once the loop has stopped.
    bool RunFrame();
    // Runs frames until the loop stops or, with a limit of 0 or more, until that many have run.
    // Returns how many ran.
    int Run(int frameLimit = -1);
    // Destroys every object, then the modules hear OnQuit. Does nothing the second time.
    void Stop();
    bool IsStopped() const { return stopped_; }

private:
    void RunPhysicsSteps();

    Backend& backend_;
    double physicsAccumulator_ = 0.0;
    bool stopped_ = false;
};

}  // namespace engine
