/*
 * Computes turns, signed angles, rectangle corners, circle tangents and a plane-crossing test for
 * the match logic. The helpers share no state and can be called in any order; results come back by
 * value or through reference parameters. Several flatten their input to XZ first, while the turn
 * takes a plane number and the crossing test uses y as height.
 */
#include "game/match/framework/VectorCal.h"

#include <cmath>
#include <sstream>

#include "engine/core/Mathf.h"
#include "game/match/framework/MathCal.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

Vector3 VectorCal::TurnVec3WithAngle(const Vector3& vec, float angle, int whichPlane) {
    const float a = angle * MathCal::DegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    switch (whichPlane) {
        case 1:
            return {vec.x, vec.y * c + vec.z * s, vec.z * c - vec.y * s};
        case 2:
            // A turn of 90 degrees has c = 0 and s = 1, so (0, 0, 1) becomes (1, 0, 0).
            return {vec.x * c + vec.z * s, vec.y, vec.z * c - vec.x * s};
        case 3:
            return {vec.x * c + vec.y * s, vec.y * c - vec.x * s, vec.z};
        default:
            return vec;
    }
}

float VectorCal::GetAngleBetweenVec3(const Vector3& from, const Vector3& to) {
    const Vector3 flatFrom = from.Flat();
    const Vector3 flatTo = to.Flat();
    const float angle = Vector3::Angle(flatFrom, flatTo);
    // The cross term gives the sign that the unsigned angle lacks: from +z to +x it is 1 and the
    // angle stays 90, the other way round it is -1 and gives -90. Exactly opposite vectors give 0
    // here, hence +180.
    return flatFrom.z * flatTo.x - flatFrom.x * flatTo.z < 0.0f ? -angle : angle;
}

float VectorCal::GetTheAngleWithVector2Negative(const Vector2& from, const Vector2& to) {
    const float angle = Vector2::Angle(from, to);
    // The same turning sense as on the pitch plane, with y in the place of z: from (0, 1) to (1,
    // 0) the term is -1, so the result is +90.
    return from.x * to.y - from.y * to.x > 0.0f ? -angle : angle;
}

void VectorCal::Truncate(Vector3& vec, float max) {
    // Comparing squares loses the sign of max, so it must not be negative: the scaling would then
    // reverse the vector.
    if (vec.SqrMagnitude() > max * max) vec = vec.Normalized() * max;
}

bool VectorCal::LineInterCircle(const Vector3& ptStart, const Vector3& ptEnd, const Vector3& center, float radius2) {
    const Vector3 d = (ptEnd - ptStart).Flat().Normalized();
    const Vector3 e = (center - ptStart).Flat();
    return Vector3::Dot(d, e) + radius2 - e.SqrMagnitude() >= 0.0f;
}

void VectorCal::GetRectangleVertex(const Vector3& center, const Vector3& heading, float width, float height,
                                   Vector3& points1, Vector3& points2, Vector3& points3, Vector3& points4) {
    const Vector3 h = heading.Flat().Normalized();
    // The heading turned a quarter within XZ, so it keeps unit length and height stays a true
    // distance; a heading of +z gives -x.
    const Vector3 s{-h.z, 0.0f, h.x};
    points1 = center + h * width + s * height;
    points2 = center - h * width + s * height;
    points3 = center - h * width - s * height;
    points4 = center + h * width - s * height;
}

bool VectorCal::GetTangentPointsXZ(const Vector3& C, float R, const Vector3& P, Vector3& T1, Vector3& T2) {
    const float qx = P.x - C.x;
    const float qz = P.z - C.z;
    const float L = qx * qx + qz * qz;
    const float R2 = R * R;
    // L is a squared distance, hence the comparison with R2. Past this line L is above 0, which
    // the divisions below rely on.
    if (L <= R2) return false;
    const float w = std::sqrt(std::fabs(L - R2));
    // With C at the origin, R = 3 and P = (5, 0, 0), L is 25 and w is 4, the tangent length; T1
    // becomes x 1.8, z 2.4 and T2 its mirror image at z -2.4.
    T1.x = C.x + R * (R * qx - w * qz) / L;
    T1.z = C.z + R * (R * qz + w * qx) / L;
    T2.x = C.x + R * (R * qx + w * qz) / L;
    T2.z = C.z + R * (R * qz - w * qx) / L;
    return true;
}

int VectorCal::SignXZ(const Vector3& vec1, const Vector3& vec2) { return vec1.z * vec2.x > vec1.x * vec2.z ? -1 : 1; }

Vector3 VectorCal::AddNoiseToKick(const Vector3&, const Vector3& BallTarget) { return BallTarget; }

bool VectorCal::LineIntersection3D(const Vector3& leftBottom, const Vector3& rightTop, const Vector3& currentPos,
                                   const Vector3& oldPosition) {
    const auto withinFrame = [&](float x, float y) {
        return x >= leftBottom.x && x <= rightTop.x && y >= leftBottom.y && y <= rightTop.y;
    };
    // An end on the plane decides the answer alone, the current one first: when it lies outside
    // the frame, the old position is not tried.
    if (std::fabs(currentPos.z - rightTop.z) < Mathf::Epsilon) return withinFrame(currentPos.x, currentPos.y);
    if (std::fabs(oldPosition.z - rightTop.z) < Mathf::Epsilon) return withinFrame(oldPosition.x, oldPosition.y);
    const float dz = currentPos.z - oldPosition.z;
    if (dz == 0.0f) return false;
    // The fraction of the step at which z reaches the plane: from z 2 to z 4 with the plane at 3
    // it is 0.5. The plane comes from leftBottom here but from rightTop in the end tests, so both
    // corners must share one z.
    const float t = (leftBottom.z - oldPosition.z) / dz;
    return withinFrame(oldPosition.x + t * (currentPos.x - oldPosition.x),
                       oldPosition.y + t * (currentPos.y - oldPosition.y));
}

std::string VectorCal::Vector3ToString(const Vector3& vec) {
    std::ostringstream text;
    text << '(' << vec.x << ',' << vec.y << ',' << vec.z << ')';
    return text.str();
}
