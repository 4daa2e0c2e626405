/*
 * Tests values and logs a warning for those it refuses or changes. The Is...Input checks leave the
 * decision to the caller through their result, while ClampedInput returns a replacement.
 */
#include "engine/physics/InputCheck.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::physics {

namespace {

template <typename T>
void WarnIgnored(std::string_view what, const T& value) {
    std::ostringstream line;
    line << "physics: ignored " << what << ' ' << value;
    Log::Warning(line.str());
}

}  // namespace

bool IsFiniteInput(const Vector3& value, std::string_view what) {
    if (value.IsFinite()) return true;
    WarnIgnored(what, value);
    return false;
}

bool IsPositiveInput(float value, std::string_view what) {
    if (std::isfinite(value) && value > 0.0f) return true;
    WarnIgnored(what, value);
    return false;
}

// Works on the squared length, so the limit is a length of 1e-6; finite components so large that
// their squares overflow are refused too.
bool IsUsableRotation(const Quaternion& value) {
    const float length = Quaternion::Dot(value, value);
    return std::isfinite(length) && length > 1e-12f;
}

bool IsRotationInput(const Quaternion& value, std::string_view what) {
    if (IsUsableRotation(value)) return true;
    WarnIgnored(what, value);
    return false;
}

float ClampedInput(float value, float lo, float hi, std::string_view what) {
    // A NaN fails both comparisons and so goes on to the warning.
    if (value >= lo && value <= hi) return value;
    // A NaN has no nearest bound, so it becomes lo.
    const float clamped = std::isnan(value) ? lo : Mathf::Clamp(value, lo, hi);
    std::ostringstream line;
    line << "physics: " << what << ' ' << value << " is outside [" << lo << ", " << hi << "], using " << clamped;
    Log::Warning(line.str());
    return clamped;
}

}  // namespace engine::physics
