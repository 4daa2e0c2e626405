/*
 * Combines the materials of a touching pair and clamps a material's values to the ranges that the
 * impact arithmetic relies on.
 */
#include "engine/physics/Material.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/InputCheck.h"

namespace engine::physics {

namespace {

// Far beyond any real surface: with it no impact slides.
constexpr float kMaxFriction = 100.0f;

}  // namespace

Material Material::Combine(const Material& a, const Material& b) {
    // Frictions of 0.9 and 0.4 give 0.6; the root needs a product that is not negative, which
    // Checked ensures.
    return {std::max(a.restitution, b.restitution), std::sqrt(a.friction * b.friction),
            std::max(a.absorption, b.absorption)};
}

Material Material::Checked() const {
    return {ClampedInput(restitution, 0.0f, 1.0f, "restitution"),
            ClampedInput(friction, 0.0f, kMaxFriction, "friction"),
            ClampedInput(absorption, 0.0f, 1.0f, "absorption")};
}

}  // namespace engine::physics
