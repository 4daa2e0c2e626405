#pragma once
// Moves sphere bodies through one step against the colliders. Each body travels its exact
// constant-acceleration path in passes: at the start of a pass it is pushed out of any collider
// it is inside, the surfaces it touches take their impact and hold it on them while it presses
// into them (resting contact); the pass then sweeps
// the path against every other collider, moves the body to the first touch or to the end of the
// step, and applies that impact. Bodies do not collide with one another. A collider the body is
// surely far from, by the sphere that holds its shape, is passed over without measuring.
//
// Broad phase: at the start of a pass the colliders that the body cannot reach in what is left of
// the step, however fast the fastest collider comes, are set aside by one distance each, with
// margins above what every test of the pass allows for; the pass measures only the others. Where
// a pass breaks the bounds this rests on (the push out of colliders carries the body beyond the
// margin, or a touch speeds it up), that part of the pass goes over every collider, so the pass
// finds the same contacts as one that measures them all.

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
    // `fastestCollider` bounds the speed of every collider in the step; `near` is scratch space too.
    BodyStepper(const std::vector<ColliderEntry>& colliders, const WorldSettings& settings, float stepLength,
                float fastestCollider, ContactTracker& contacts, std::vector<StepCandidate>& candidates,
                std::vector<StepCandidate*>& near);

    void Advance(BodyId id, SphereBody& body);

private:
    // The candidates the body may reach in the pass that starts at `elapsed` (the others are not
    // touching), in their order.
    void GatherNear(const SphereBody& body, float elapsed, float remaining, const Vector3& acceleration);
    // Pushes a body found inside colliders (put there, or a collider set down on it) out of them:
    // out of the near ones, or out of every one when that carries it beyond the broad phase's
    // margin. True when it stayed within, so that the pass may keep to the near ones.
    bool Separate(SphereBody& body, float elapsed);
    // The same over the given candidates; returns how far the pushes carried the body in all.
    template <class Candidates>
    float SeparateFrom(SphereBody& body, float elapsed, const Candidates& candidates);
    bool SettleTouch(BodyId id, SphereBody& body, const ColliderEntry& entry, float elapsed, Vector3& acceleration,
                     float& horizon);
    void Strike(BodyId id, SphereBody& body, const ColliderEntry& entry, const SurfacePoint& surface);
    Vector3 Acceleration(const SphereBody& body) const;

    const std::vector<ColliderEntry>& colliders_;
    const WorldSettings& settings_;
    float stepLength_;
    float fastestCollider_;
    ContactTracker& contacts_;
    std::vector<StepCandidate>& candidates_;
    std::vector<StepCandidate*>& near_;
};

}  // namespace engine::physics
