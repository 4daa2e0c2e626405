#pragma once
// Moves sphere bodies through one step against the colliders. Each body travels its exact
// constant-acceleration path in passes: at the start of a pass it is pushed out of any collider
// it is inside, the surfaces it touches take their impact and hold it on them while it presses
// into them (resting contact); the pass then sweeps
// the path against every other collider, moves the body to the first touch or to the end of the
// step, and applies that impact. Bodies do not collide with one another. A collider the body is
// surely far from, by the sphere that holds its shape, is passed over without measuring.

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/SphereBody.h"
#include "engine/physics/WorldSettings.h"

namespace engine::physics {

struct ColliderEntry {
    ColliderId id;
    const Collider* collider = nullptr;
};

// A collider a body may meet in the step, and whether it touches the body in the current pass.
struct StepCandidate {
    const ColliderEntry* entry;
    bool touching;
};

class BodyStepper {
public:
    // The colliders must have begun the step; they are visited in the order given. `candidates`
    // is scratch space, kept by the caller so that a step does not allocate.
    BodyStepper(const std::vector<ColliderEntry>& colliders, const WorldSettings& settings, float stepLength,
                ContactTracker& contacts, std::vector<StepCandidate>& candidates);

    void Advance(BodyId id, SphereBody& body);

private:
    // Pushes a body found inside colliders (put there, or a collider set down on it) out of them.
    void Separate(SphereBody& body, float elapsed);
    bool SettleTouch(BodyId id, SphereBody& body, const ColliderEntry& entry, float elapsed, Vector3& acceleration,
                     float& horizon);
    void Strike(BodyId id, SphereBody& body, const ColliderEntry& entry, const SurfacePoint& surface);
    Vector3 Acceleration(const SphereBody& body) const;

    const std::vector<ColliderEntry>& colliders_;
    const WorldSettings& settings_;
    float stepLength_;
    ContactTracker& contacts_;
    std::vector<StepCandidate>& candidates_;
};

}  // namespace engine::physics
