#pragma once
// Checks on values handed to the solver. Each logs a warning naming the value it refuses, so a
// setter can keep its old value instead of letting a NaN into the simulation.

#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine::physics {

bool IsFiniteInput(const Vector3& value, std::string_view what);
bool IsPositiveInput(float value, std::string_view what);
// A rotation is usable when it is finite and not zero; the caller normalises it.
bool IsUsableRotation(const Quaternion& value);
bool IsRotationInput(const Quaternion& value, std::string_view what);
// value when it lies in [lo, hi], else the nearest bound (0 for a NaN), with a warning.
float ClampedInput(float value, float lo, float hi, std::string_view what);

}  // namespace engine::physics
