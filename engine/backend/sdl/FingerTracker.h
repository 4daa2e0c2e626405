#pragma once
// Fingers on the screen as the platform's events report them, turned into the touches of each
// frame. A finger that comes down is Began in the next frame, then Moved or Stationary in each
// frame after, and Ended in the frame after it lifts; then it is gone. A finger that comes down
// and lifts between two frames is still Began in one frame and Ended in the next, so a quick tap
// is never lost. Fingers get the smallest id no other finger on the screen has, as on a phone.

#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class FingerTracker {
public:
    // `device` tells fingers apart across the events (the mouse, or a touch device's finger).
    void Down(int64_t device, Vector2 position);
    void Move(int64_t device, Vector2 position);
    void Up(int64_t device, Vector2 position);
    // Every finger lifts, at the place it was last seen (the window lost the input focus).
    void LiftAll();

    // The touches of the frame about to begin.
    std::vector<Touch> NextFrame();

private:
    struct Finger {
        int64_t device;
        int id;
        Vector2 position;
        Vector2 reported;
        bool reportedBegan = false;
        bool lifted = false;
        bool reportedEnded = false;
    };

    Finger* Find(int64_t device);
    int FreeId() const;

    std::vector<Finger> fingers_;
};

}  // namespace engine
