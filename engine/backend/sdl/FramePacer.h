#pragma once
// Keeps real frames at the target frame rate: a frame does not begin before it is due, one
// period after the one before. A frame that begins late moves the schedule on rather than
// letting the next ones come in a burst, so the rate never runs above the target (the game's
// hold timers count frames). The clock and the wait are replaceable for tests.

#include <functional>

namespace engine {

class FramePacer {
public:
    // The rate for the platform's own pace (Time::kPlatformFrameRate) and for rates below 1.
    static constexpr int kPlatformFramesPerSecond = 60;

    using Now = std::function<double()>;           // seconds on a steady clock
    using Wait = std::function<void(double)>;      // sleeps about this many seconds

    // On the steady clock of the machine.
    FramePacer();
    FramePacer(Now now, Wait wait);

    // Waits until the next frame is due and returns the real seconds since the previous frame
    // began (one period for the first frame).
    float BeginFrame(int targetFrameRate);

private:
    Now now_;
    Wait wait_;
    bool started_ = false;
    double lastBegin_ = 0.0;
    double due_ = 0.0;
};

}  // namespace engine
