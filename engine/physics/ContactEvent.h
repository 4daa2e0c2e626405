#pragma once
// What the solver reports about a body touching a collider, for the caller to dispatch after the
// step.

#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsIds.h"

namespace engine::physics {

enum class ContactPhase { Enter, Stay, Exit };

struct Contact {
    // On the collider's surface.
    Vector3 point;
    // Out of the collider's surface, toward the body.
    Vector3 normal;
    // Velocity of the body's contact point relative to the collider's surface, before the impact.
    Vector3 relativeVelocity;
};

// Enter in the first step in which the pair touches, Stay in each later step in which it still
// touches, Exit in the first step in which it no longer does (with the contact of the step
// before). A pair touches in a step when the body strikes the collider or lies against it.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    BodyId body;
    ColliderId collider;
    void* bodyUserData = nullptr;
    void* colliderUserData = nullptr;
    Contact contact;
};

}  // namespace engine::physics
