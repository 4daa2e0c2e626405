#pragma once
// Surface behaviour in an impact. When a body meets a collider their materials combine:
// restitution and absorption take the larger of the two (a lively post makes any ball bounce, a
// net soaks up any ball's speed) and friction the geometric mean (a frictionless surface gives
// no friction whatever touches it).

namespace engine::physics {

struct Material {
    // Fraction of the approach speed given back along the contact normal.
    float restitution = 0.0f;
    // Coulomb coefficient limiting the tangential impulse of an impact.
    float friction = 0.0f;
    // Fraction of the speed relative to the surface that the impact takes away (nets).
    float absorption = 0.0f;

    static Material Combine(const Material& a, const Material& b);
    // The same material with every value clamped to its range; logs what it had to change.
    Material Checked() const;
};

}  // namespace engine::physics
