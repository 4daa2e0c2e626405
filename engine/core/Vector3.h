/*
 * Supplies the value types for points, directions and scales: a full Vector3 and a smaller
 * Vector2. The compound assignments and Normalize change a vector in place, while the other
 * operations return a new value. Helpers that divide by a length check it first, so a zero vector
 * does not turn into NaN. Vector2 uses the threshold and the angle maths of Vector3 and therefore
 * has to follow it.
 */
#pragma once
// Three-component float vector with the semantics the game relies on: normalising a vector
// shorter than kNormalizeThreshold gives zero, and the angle between two vectors is 0 when
// either is (nearly) zero.

#include <cmath>
#include <ostream>

#include "engine/core/Mathf.h"

namespace engine {

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    static constexpr float kNormalizeThreshold = 1e-5f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Exact component-wise equality.
    constexpr bool operator==(const Vector3& o) const = default;

    // Saves the square root where lengths are only compared; the limit must then be squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A NaN length fails the comparison and
        // so gives zero as well.
        return m > kNormalizeThreshold ? *this / m : zero();
    }
    void Normalize() { *this = Normalized(); }
    // The same vector with its height set to 0 (for tests on the pitch plane).
    constexpr Vector3 Flat() const { return {x, 0.0f, z}; }
    // Transform::SetPosition asks this before taking a world point as the local one under a parent
    // that places nothing.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude(); }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp.
        // For (1, 0, 0) and (0, 2, 0) the dot is 0 and the angle 90.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Signed angle in degrees about axis, positive by the right-hand rule of the rotation maths.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        const float a = Angle(from, to);
        // Only the sign of the dot counts, so axis needs no unit length. From forward to right
        // about up the cross is (0, 1, 0), which gives +90.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0 to 1 extrapolates: 1.5 goes half the distance past b.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        const Vector3 d = target - current;
        const float m = d.Magnitude();
        // Returning the target itself avoids overshoot and a rounding remainder; the zero test
        // keeps a negative maxDelta from leading to a division by 0. With 10 to go and a maxDelta
        // of 3, the step covers 3.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float sq = v.SqrMagnitude();
        // Comparing squares leaves the root to vectors that are too long: (3, 4, 0) with maxLength
        // 2 has 25 > 4 and becomes (1.2, 1.6, 0).
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        const float sq = onNormal.SqrMagnitude();
        if (sq < Mathf::Epsilon) return zero();
        // Dividing by the squared length allows a normal of any length above the limit: (2, 3, 0)
        // onto (0, 2, 0) gives 6 / 4 = 1.5 times the normal, (0, 3, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    // Needs a unit normal, as nothing here divides by its length: (1, -1, 0) off (0, 1, 0) has dot
    // -1 and becomes (1, 1, 0).
    static Vector3 Reflect(const Vector3& dir, const Vector3& normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
};

constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

struct Vector2 {
    float x = 0.0f, y = 0.0f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2& o) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        const float m = Magnitude();
        return m > Vector3::kNormalizeThreshold ? *this / m : zero();
    }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Angle(const Vector2& from, const Vector2& to) {
        // Lifts both vectors into the plane z = 0 to share the clamp and the zero rule; the result
        // is unsigned.
        return Vector3::Angle({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f});
    }
};

inline std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
