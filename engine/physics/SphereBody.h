#pragma once
// A dynamic sphere: mass, radius, motion, and the force added for the coming step. Setters
// refuse values the solver cannot use (non-finite, a mass or radius that is not positive) with a
// warning and keep the old value.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactTraits.h"

namespace engine::physics {

class SphereBody : public ContactTraits {
public:
    SphereBody() = default;
    SphereBody(float mass, float radius);

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    // Setting the position moves the body there at once, without a sweep (a teleport).
    const Vector3& Position() const { return position_; }
    void SetPosition(const Vector3& position);
    const Quaternion& Rotation() const { return rotation_; }
    void SetRotation(const Quaternion& rotation);
    const Vector3& Velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    // Radians per second about the vector's direction.
    const Vector3& AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& angularVelocity);

    bool UsesGravity() const { return usesGravity_; }
    void SetUseGravity(bool on) { usesGravity_ = on; }
    // A frozen body does not turn: impacts give it no spin and its angular velocity is not applied.
    bool RotationFrozen() const { return rotationFrozen_; }
    void FreezeRotation(bool frozen) { rotationFrozen_ = frozen; }

    // Accumulates a force (newtons) that acts through the next step only.
    void AddForce(const Vector3& force);
    const Vector3& Force() const { return force_; }
    void ClearForce() { force_ = Vector3::zero(); }

private:
    float mass_ = 1.0f;
    float radius_ = 0.5f;
    Vector3 position_;
    Quaternion rotation_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 force_;
    bool usesGravity_ = true;
    bool rotationFrozen_ = false;
};

}  // namespace engine::physics
