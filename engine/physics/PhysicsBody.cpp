#include "engine/physics/PhysicsBody.h"

#include "engine/core/Transform.h"

namespace engine::physics {

PhysicsBody::PhysicsBody(float mass, float radius) : BodyMember(SphereBody(mass, radius)) {}

bool PhysicsBody::PlaceEntry(SphereBody& body) {
    const Transform& transform = GetTransform();
    if (transform.Position() != placedPosition_) body.SetPosition(transform.Position());
    if (transform.Rotation() != placedRotation_) body.SetRotation(transform.Rotation());
    // The solver moves the body on from there: the next step places it afresh.
    return false;
}

void PhysicsBody::PlaceObject(const SphereBody& body) {
    Transform& transform = GetTransform();
    transform.SetPosition(body.Position());
    transform.SetRotation(body.Rotation());
    // As the transform holds them, so that an object left alone is not taken as moved.
    placedPosition_ = transform.Position();
    placedRotation_ = transform.Rotation();
}

}  // namespace engine::physics
