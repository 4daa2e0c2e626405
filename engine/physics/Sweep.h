#pragma once
// Continuous collision: how far a sphere can travel along its trajectory before it touches a
// collider, so that no speed carries it through a thin shape within one step.

#include "engine/physics/Collider.h"
#include "engine/physics/Trajectory.h"

namespace engine::physics {

// A sweep that meets a curved or boxed shape stops when the sphere is this close to it (metres).
inline constexpr float kSweepStopGap = 1e-4f;

struct SweepResult {
    // How far along the path (seconds) the sphere can go without entering the collider.
    float time = 0.0f;
    // Whether it touches the collider at that time; when false and time is short of the limit,
    // the search ran out of iterations and has to be resumed from there.
    bool hit = false;
};

// Searches the first limit seconds of path for a sphere of radius against a collider that, at the
// path's start, is stepTime into the current step. Planes are solved exactly (the time of
// touchdown of a parabola); other shapes by conservative advancement, which steps forward by the
// gap divided by a bound on the relative speed and so never overshoots a surface.
SweepResult Sweep(const Trajectory& path, float radius, const Collider& collider, float stepTime, float limit);

}  // namespace engine::physics
