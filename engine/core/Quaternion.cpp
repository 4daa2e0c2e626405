/*
 * Builds unit rotations from axes, directions and Euler angles, then blends, compares and reads
 * them back. Angles are degrees at the interface and radians inside. Euler and the
 * opposite-direction case of FromToRotation go through AngleAxis, while LookRotation builds three
 * axes and hands them to FromBasis. RotateTowards measures with Angle and moves with Slerp, which
 * leaves nearly equal rotations to Lerp. Input without a usable direction or length falls back to
 * the identity, so no division by zero spreads NaN.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return identity();
    // A quaternion holds the sine and cosine of half the angle: 90 degrees about +y gives (0,
    // 0.7071, 0, 0.7071).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const Quaternion qx = AngleAxis(xDeg, Vector3::right());
    const Quaternion qy = AngleAxis(yDeg, Vector3::up());
    const Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    // The rightmost factor acts first. EulerAngles inverts exactly this product, so the two must
    // change together.
    return qy * qx * qz;
}

namespace {

// Rotation from the columns of an orthonormal basis.
Quaternion FromBasis(const Vector3& c0, const Vector3& c1, const Vector3& c2) {
    const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    // For a rotation matrix the trace is 4w² - 1, so a positive trace means |w| > 0.5 and a
    // divisor s above 2. Otherwise the largest diagonal entry picks the largest of x, y and z to
    // divide by, which keeps s away from zero. A half turn about y has the diagonal (-1, 1, -1):
    // the third branch gets s = 4 and q = (0, 1, 0, 0).
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Up parallel to forward: pick any perpendicular right.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).Normalized();
    }
    // Already unit length, since f and r are perpendicular unit vectors. It replaces the caller's
    // up, which may lean toward f.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + d both vanish and leave no axis, so a half
    // turn about some perpendicular is used. Right × a fails when a lies along x, hence the second
    // try with up.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    // The cross product has length sin(angle) and 1 + d is 1 + cos(angle); normalizing the four
    // turns them into the half-angle sine and cosine. From +z to +x gives (0, 1, 0, 1), which
    // becomes 90 degrees about y.
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot is negative takes the shorter way
    // round.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = bIn;
    float cosom = Dot(a, b);
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // Near-equal rotations make sin(omega) too small to divide by. The limit is an omega of about
    // 1.8 degrees, or 3.6 degrees of actual turn.
    if (cosom > 0.9995f) return Lerp(a, b, t);
    const float omega = std::acos(cosom);
    const float sinom = std::sin(omega);
    const float s0 = std::sin((1.0f - t) * omega) / sinom;
    const float s1 = std::sin(t * omega) / sinom;
    return Quaternion{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w}.Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, so the result lies between 0 and 180. Rounding
    // can lift d above 1, where acos would give NaN.
    const float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, and
    // Slerp clamps a negative limit to no movement.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz, so the rotation matrix is Ry Rx Rz.
    const Quaternion q = Normalized();
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // = -sin(x)
    // Rounding can push the sine just past 1, which asin would answer with NaN.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    const float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        // m02 and m22 are sin(y) and cos(y), m10 and m11 sin(z) and cos(z), all times cos(x). asin
        // keeps cos(x) from being negative, so it cancels in atan2.
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold z into y.
        const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // With x at 90 only y - z can be recovered, at -90 only y + z; sx corrects the sign.
        // Euler(90, 30, 10) reads back as (90, 20, 0).
        ey = std::atan2(m01 * sx, m00);
        ez = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0.0f) d += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0.
        if (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
