/*
 * Events change the fingers in place between frames, and NextFrame compares each finger with what
 * it last reported to choose the phase. A lifted finger stays in the list until its end has been
 * reported.
 */
#include "engine/backend/sdl/FingerTracker.h"

#include <algorithm>

namespace engine {

FingerTracker::Finger* FingerTracker::Find(int64_t device) {
    // A lifted finger whose end is not reported yet does not take new events.
    for (Finger& f : fingers_)
        if (f.device == device && !f.lifted) return &f;
    return nullptr;
}

// Counts up from 0 past the ids in use: with 0 and 2 taken it gives 1. A lifted finger holds its
// id until its Ended touch is out.
int FingerTracker::FreeId() const {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    return id;
}

void FingerTracker::Down(int64_t device, Vector2 position) {
    if (Finger* finger = Find(device)) {
        finger->position = position;
        return;
    }
    fingers_.push_back({device, FreeId(), position, position});
}

void FingerTracker::Move(int64_t device, Vector2 position) {
    if (Finger* finger = Find(device)) finger->position = position;
}

void FingerTracker::Up(int64_t device, Vector2 position) {
    if (Finger* finger = Find(device)) {
        finger->position = position;
        finger->lifted = true;
    }
}

void FingerTracker::LiftAll() {
    for (Finger& f : fingers_) f.lifted = true;
}

std::vector<Touch> FingerTracker::NextFrame() {
    std::vector<Touch> touches;
    for (Finger& f : fingers_) {
        TouchPhase phase = TouchPhase::Began;
        // A finger not reported before is Began even when it has already lifted, so its Ended
        // waits for the following call.
        if (f.reportedBegan) phase = f.lifted ? TouchPhase::Ended : f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
        touches.push_back({f.id, phase, f.position});
        f.reportedBegan = true;
        f.reported = f.position;
        f.reportedEnded = phase == TouchPhase::Ended;
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.reportedEnded; });
    return touches;
}

}  // namespace engine
