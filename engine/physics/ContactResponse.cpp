/*
 * Resolves one impact by building a normal impulse and a friction impulse from the contact point's
 * relative velocity, then applying their sum to the body's velocity and spin. Absorption comes
 * last and scales down what the impulses leave.
 */
#include "engine/physics/ContactResponse.h"

#include <algorithm>

namespace engine::physics {

namespace {

// A solid sphere: I = 2/5 m r^2.
constexpr float kInertiaFactor = 0.4f;

}  // namespace

Vector3 ApplyImpact(SphereBody& body, const ImpactSurface& surface, float restingSpeed) {
    const Vector3& normal = surface.normal;
    const float mass = body.Mass();
    const float radius = body.Radius();
    const bool spins = !body.RotationFrozen();
    const Vector3 arm = normal * -radius;  // from the centre to the contact point
    const Vector3 spin = spins ? body.AngularVelocity() : Vector3::zero();
    const Vector3 relative = body.Velocity() + Vector3::Cross(spin, arm) - surface.velocity;
    const float approach = Vector3::Dot(relative, normal);
    // Negative means approaching; a body at rest on the surface or leaving it is left unchanged.
    if (approach >= 0.0f) return relative;

    const float restitution = -approach < restingSpeed ? 0.0f : surface.material.restitution;
    // With mass 2, approach -4 and restitution 0.5 this is 12, which changes the normal speed by
    // 6: the body leaves at 2.
    const float normalImpulse = -(1.0f + restitution) * approach * mass;
    Vector3 impulse = normal * normalImpulse;
    const Vector3 slide = relative - normal * approach;
    const float slideSpeed = slide.Magnitude();
    const float inertia = kInertiaFactor * mass * radius * radius;
    if (slideSpeed > 0.0f && surface.material.friction > 0.0f) {
        // Impulse per unit change of the contact point's sliding speed, with the spin it causes.
        const float slideCompliance = 1.0f / mass + (spins ? radius * radius / inertia : 0.0f);
        // The second bound is the impulse that just stops the sliding, so friction never reverses
        // it. For a spinning sphere the compliance is 3.5 / mass.
        const float friction = std::min(surface.material.friction * normalImpulse, slideSpeed / slideCompliance);
        impulse -= slide * (friction / slideSpeed);
    }

    Vector3 velocity = body.Velocity() + impulse / mass;
    Vector3 angularVelocity = body.AngularVelocity();
    if (spins) angularVelocity += Vector3::Cross(arm, impulse) / inertia;
    const float absorption = surface.material.absorption;
    if (absorption > 0.0f) {
        const float kept = 1.0f - absorption;
        // Scaled relative to the surface, so full absorption leaves the body moving with a moving
        // collider.
        velocity = surface.velocity + (velocity - surface.velocity) * kept;
        angularVelocity *= kept;
    }
    body.SetVelocity(velocity);
    body.SetAngularVelocity(angularVelocity);
    return relative;
}

}  // namespace engine::physics
