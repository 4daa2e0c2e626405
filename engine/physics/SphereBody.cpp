/*
 * Stores a sphere body's settings and motion behind input checks, so that a refused value leaves
 * its field untouched.
 */
#include "engine/physics/SphereBody.h"

#include "engine/physics/InputCheck.h"

namespace engine::physics {

SphereBody::SphereBody(float mass, float radius) {
    // Going through the setters leaves the default in place of a bad argument: mass -1 with radius
    // 2 gives mass 1 and radius 2.
    SetMass(mass);
    SetRadius(radius);
}

void SphereBody::SetMass(float mass) {
    if (IsPositiveInput(mass, "body mass")) mass_ = mass;
}

void SphereBody::SetRadius(float radius) {
    if (IsPositiveInput(radius, "body radius")) radius_ = radius;
}

void SphereBody::SetPosition(const Vector3& position) {
    if (IsFiniteInput(position, "body position")) position_ = position;
}

void SphereBody::SetRotation(const Quaternion& rotation) {
    // Stored at unit length, so an accepted rotation need not be normalised by the caller.
    if (IsRotationInput(rotation, "body rotation")) rotation_ = rotation.Normalized();
}

void SphereBody::SetVelocity(const Vector3& velocity) {
    if (IsFiniteInput(velocity, "body velocity")) velocity_ = velocity;
}

void SphereBody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (IsFiniteInput(angularVelocity, "body angular velocity")) angularVelocity_ = angularVelocity;
}

void SphereBody::AddForce(const Vector3& force) {
    // Calls add up until World::Step clears the sum.
    if (IsFiniteInput(force, "body force")) force_ += force;
}

}  // namespace engine::physics
