#pragma once
// Vector helpers of the match logic: turns, signed angles on the pitch plane, truncation, tangents
// and rectangle corners. Angles are in degrees; on the pitch plane a positive turn carries +z
// toward +x. No helper returns NaN: a zero vector gives the answer documented with the helper.

#include <string>

#include "engine/core/Vector3.h"

class VectorCal {
public:
    // vec turned by `angle` degrees in plane 1 (YZ), 2 (XZ) or 3 (XY); any other plane leaves it as
    // it is.
    static engine::Vector3 TurnVec3WithAngle(const engine::Vector3& vec, float angle, int whichPlane);
    // The signed angle from `from` to `to` on the pitch plane (y ignored), in (-180, 180]; positive
    // when the turn carries +z toward +x. 0 when either vector is (nearly) zero.
    static float GetAngleBetweenVec3(const engine::Vector3& from, const engine::Vector3& to);
    // The unsigned angle between the 2-vectors, negated when from.x to.y - from.y to.x > 0.
    static float GetTheAngleWithVector2Negative(const engine::Vector2& from, const engine::Vector2& to);
    // Shortens vec to length max when it is longer.
    static void Truncate(engine::Vector3& vec, float max);
    // With d the unit direction ptStart -> ptEnd and e = center - ptStart, both in XZ: whether
    // d.e + radius2 - |e|^2 >= 0 (radius2 is a squared radius; d.e enters unsquared). A segment
    // without length has no direction (d = 0).
    static bool LineInterCircle(const engine::Vector3& ptStart, const engine::Vector3& ptEnd,
                                const engine::Vector3& center, float radius2);
    // The corners, in outline order, of the rectangle around center aligned with heading; width and
    // height are half-extents along and across the heading. A zero heading gives four times center.
    static void GetRectangleVertex(const engine::Vector3& center, const engine::Vector3& heading, float width,
                                   float height, engine::Vector3& points1, engine::Vector3& points2,
                                   engine::Vector3& points3, engine::Vector3& points4);

    static engine::Vector3 PerpYZ(const engine::Vector3& a) { return {a.x, -a.z, a.y}; }
    static engine::Vector3 PerpturnRightXZ(const engine::Vector3& a) { return {-a.z, a.y, a.x}; }
    static engine::Vector3 PerpturnLeftXZ(const engine::Vector3& a) { return {a.z, a.y, -a.x}; }
    // The tangent points on the circle (C, R) seen from P, in XZ (their y is left as it was). False
    // when P lies on or inside the circle.
    static bool GetTangentPointsXZ(const engine::Vector3& C, float R, const engine::Vector3& P, engine::Vector3& T1,
                                   engine::Vector3& T2);
    // -1 when vec1.z vec2.x > vec1.x vec2.z, else 1.
    static int SignXZ(const engine::Vector3& vec1, const engine::Vector3& vec2);
    // The target as it is: kicks carry no noise.
    static engine::Vector3 AddNoiseToKick(const engine::Vector3& BallPos, const engine::Vector3& BallTarget);
    // Whether the step from oldPosition to currentPos meets the upright rectangle leftBottom-rightTop
    // (x and y bounds included). An end on the rectangle's plane is tested itself; otherwise the
    // step's line is cut at the plane. A step parallel to the plane does not meet it.
    static bool LineIntersection3D(const engine::Vector3& leftBottom, const engine::Vector3& rightTop,
                                   const engine::Vector3& currentPos, const engine::Vector3& oldPosition);
    // "(x,y,z)".
    static std::string Vector3ToString(const engine::Vector3& vec);
};
