#pragma once
// The impulse of a sphere body striking a surface of infinite mass: restitution along the
// normal, Coulomb friction across it (which spins a body whose rotation is free), and the
// surface's absorption of the remaining relative speed.

#include "engine/core/Vector3.h"
#include "engine/physics/Material.h"
#include "engine/physics/SphereBody.h"

namespace engine::physics {

struct ImpactSurface {
    // Out of the surface, toward the body's centre.
    Vector3 normal;
    Vector3 velocity;
    // The pair's combined material.
    Material material;
};

// Changes the body's velocity and spin if it approaches the surface. An approach slower than
// restingSpeed does not bounce: the body settles onto the surface. Returns the velocity of the
// body's contact point relative to the surface before the impact.
Vector3 ApplyImpact(SphereBody& body, const ImpactSurface& surface, float restingSpeed);

}  // namespace engine::physics
