#pragma once
// Delayed routines: a step that runs once its wait has passed, on scaled or real time. A step may
// start the next one, which makes a routine of several steps. Every routine belongs to a
// component and is cancelled when that component (or its object) is destroyed; deactivating or
// disabling the owner neither pauses nor cancels it.
//
// The main loop runs due steps once per frame, after the each-frame callbacks. A step started
// with no wait during the frame's callbacks runs in the same frame; one started by another step
// runs in the next frame at the earliest, so a routine that re-arms itself with no wait resumes
// once per frame.

#include <cstdint>
#include <functional>

#include "engine/core/Time.h"

namespace engine {

class Component;

class RoutineHandle {
public:
    RoutineHandle() = default;
    // Whether the step has neither run nor been cancelled.
    bool IsPending() const;
    // Cancels the step if it is still pending; a stale or empty handle does nothing.
    void Cancel() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Routines;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

class Routines {
public:
    // A negative wait counts as none; a non-finite one is logged and counts as none.
    static RoutineHandle Start(Component& owner, float seconds, TimeBase base, std::function<void()> step);
    static void CancelAllOf(const Component& owner);

    // Used by the main loop.
    static void RunDue();
};

}  // namespace engine
