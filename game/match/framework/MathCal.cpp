/*
 * Works out angles, random draws and plane geometry in functions that keep no state of their own.
 * Helpers for endless lines use a slope k and offset b, and branch off before a near-vertical line
 * would make k blow up. Clipping is layered: GetLineInPitch passes the pitch corners to
 * GetLineInRegion, which tests both ends with InsideRectangle and sends a ray from the inside end
 * through GetIntersectPointWithRegion.
 */
#include "game/match/framework/MathCal.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "game/match/framework/MyRange.h"
#include "game/match/tables/GameRegion.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void MathCal::Clamp(float& arg, float minVal, float maxVal) {
    if (minVal > maxVal) return;
    if (arg < minVal) arg = minVal;
    if (arg > maxVal) arg = maxVal;
}

bool MathCal::isEqual(float a, float b) { return std::fabs(a - b) < Mathf::Epsilon; }

float MathCal::ChangeAngleIn180(float angle) {
    if (!std::isfinite(angle)) return 0.0f;
    // fmod is exact, so this equals adding or subtracting 360 until the angle is in range, without
    // the loop that a huge angle would never leave.
    if (angle > 180.0f) {
        // The remainder can still lie above 180: 270 stays 270 and then becomes -90, while 540
        // leaves 180, which is kept.
        angle = std::fmod(angle, 360.0f);
        if (angle > 180.0f) angle -= 360.0f;
    } else if (angle < -180.0f) {
        angle = std::fmod(angle, 360.0f);
        if (angle < -180.0f) angle += 360.0f;
    }
    return angle;
}

float MathCal::RandFloat() { return MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f); }

float MathCal::RandomClamped() { return MyRange::GetRandomFloat(MyRange::TickSeed(), -1.0f, 1.0f); }

int64_t MathCal::timeGetTime() { return engine::Clock::Ticks() / 10000; }

bool MathCal::GetTheLineAndCircleIntersection(const Vector3& circleCenter, float radius, const Vector3& firstPoint,
                                              const Vector3& secondPoint, Vector3& intersection) {
    if (radius <= Mathf::Epsilon) return false;
    const float r2 = radius * radius;
    const float D1 = (firstPoint - circleCenter).SqrMagnitude();
    const float D2 = (secondPoint - circleCenter).SqrMagnitude();
    // An end exactly on the circle counts for either side, so a segment that starts or stops there
    // is still examined.
    if (!((D1 <= r2 && D2 >= r2) || (D1 >= r2 && D2 <= r2))) return false;

    const float dx = secondPoint.x - firstPoint.x;
    const float dz = secondPoint.z - firstPoint.z;
    const float fDis = std::sqrt(dx * dx + dz * dz);
    // Unit direction of the segment in XZ; none for a segment without length.
    const float dirX = fDis > 0.0f ? dx / fDis : 0.0f;
    const float dirZ = fDis > 0.0f ? dz / fDis : 0.0f;
    const float ex = circleCenter.x - firstPoint.x;
    const float ez = circleCenter.z - firstPoint.z;
    // Signed distance along the segment from firstPoint to the foot of the perpendicular from the
    // circle's centre.
    const float a = ex * dirX + ez * dirZ;
    const float a2 = a * a;
    const float e2 = ex * ex + ez * ez;

    // Squared half chord, since e2 - a2 is the squared distance of the centre from the line. With
    // the centre at (0, 0), radius 5 and a segment from (-10, 3) to (0, 3), a = 10, e2 = 109 and g
    // = 16, so t is 6 or 14; only 6 fits the length 10, giving (-4, 3).
    const float g = r2 - e2 + a2;
    if (g < 0.0f) return false;
    const float f = std::sqrt(g);
    for (const float t : {a - f, a + f}) {
        // EPS keeps a crossing that rounding pushes just past an end. The larger t is tried last,
        // so it overwrites the smaller one when both fit.
        if (-EPS < t && t - fDis < EPS) {
            intersection.x = firstPoint.x + t * dirX;
            intersection.z = firstPoint.z + t * dirZ;
        }
    }
    return true;
}

bool MathCal::JudgeIfPointOnLeftWithThreePoints(const Vector3& point1, const Vector3& point2, const Vector3& point3) {
    // Cross product of the vectors from point3 to the other two. For the direction (0, 0) to (0,
    // 1), point3 at (-1, 0) gives 1, which is left.
    return (point1.x - point3.x) * (point2.z - point3.z) - (point1.z - point3.z) * (point2.x - point3.x) > 0.0f;
}

bool MathCal::JudgeIfPointOnLeftWithTwoPointAndOneDirection(const Vector3& startPoint, const Vector3& direction,
                                                            const Vector3& judgedPoint) {
    return JudgeIfPointOnLeftWithThreePoints(startPoint, startPoint + direction, judgedPoint);
}

Vector3 MathCal::GetPointAndLineIntersection(const Vector3& line1, const Vector3& line2, const Vector3& point) {
    if (std::fabs(line1.x - line2.x) < 0.01f) return {line1.x, 0.0f, point.z};
    const float k = (line1.z - line2.z) / (line1.x - line2.x);
    const float b = line1.z - k * line1.x;
    const float x = (point.x + k * point.z - k * b) / (k * k + 1.0f);
    return {x, 0.0f, k * x + b};
}

float MathCal::GetPointToLineDisatnce(const Vector2& line1, const Vector2& line2, const Vector2& point) {
    if (std::fabs(line1.x - line2.x) < 0.01f) return std::fabs(point.x - line1.x);
    const float k = (line1.y - line2.y) / (line1.x - line2.x);
    const float b = line1.y - k * line1.x;
    return std::fabs(k * point.x + b - point.y) / std::sqrt(k * k + 1.0f);
}

Vector3 MathCal::GetPointAndLineSegmentIntersection(const Vector3& line1, const Vector3& line2, const Vector3& point) {
    const Vector3 v = (line2 - line1).Flat();
    const float lengthSqr = v.x * v.x + v.z * v.z;
    if (lengthSqr < Mathf::Epsilon) return line2;
    // Share of the way from line1 to line2, held to the ends. For (0, 0) to (4, 0), the point (6,
    // 3) gives 24 / 16 = 1.5, clamped to 1, so the answer is the far end.
    const float t = Mathf::Clamp01(((point.x - line1.x) * v.x + (point.z - line1.z) * v.z) / lengthSqr);
    return {line1.x + t * v.x, 0.0f, line1.z + t * v.z};
}

bool MathCal::GetIntersectPointWithRegion(const Vector3& startPoint, const Vector3& dir, Vector3& intersectPoint,
                                          const Vector3& LeftBottom, const Vector3& RightTop) {
    if (!InsideRectangle(startPoint, LeftBottom, RightTop)) return false;
    // The signs of dir pick the one edge on each axis that the ray can reach.
    const float zEdge = dir.z < 0.0f ? LeftBottom.z : RightTop.z;
    const float xEdge = dir.x < 0.0f ? LeftBottom.x : RightTop.x;
    const Vector3 alongZ{startPoint.x, 0.0f, zEdge};
    const Vector3 alongX{xEdge, 0.0f, startPoint.z};
    if (std::fabs(dir.x) < Mathf::Epsilon) {
        intersectPoint = alongZ;
    } else if (std::fabs(dir.z) < Mathf::Epsilon) {
        intersectPoint = alongX;
    } else {
        // The ray's line z = k x + b. A direction so close to an axis that the slope overflows or
        // vanishes runs along that axis.
        const float k = dir.z / dir.x;
        const float b = startPoint.z - k * startPoint.x;
        if (!std::isfinite(k) || !std::isfinite(b) || k == 0.0f) {
            intersectPoint = std::fabs(dir.x) <= std::fabs(dir.z) ? alongZ : alongX;
        } else {
            // Where the line meets the z edge; an x outside the rectangle means the ray leaves by
            // a side first. In a rectangle from (0, 0) to (10, 10), a start at (5, 5) with dir (2,
            // 1) gives k = 0.5, b = 2.5 and xE = 15, so it leaves at (10, 7.5).
            const float xE = (zEdge - b) / k;
            if (xE < LeftBottom.x) {
                intersectPoint = {LeftBottom.x, 0.0f, k * LeftBottom.x + b};
            } else if (xE > RightTop.x) {
                intersectPoint = {RightTop.x, 0.0f, k * RightTop.x + b};
            } else {
                intersectPoint = {xE, 0.0f, zEdge};
            }
        }
    }
    return true;
}

bool MathCal::GetIntersectPointWithPitch(const Vector3& startPoint, const Vector3& dir, Vector3& intersectPoint) {
    return GetIntersectPointWithRegion(startPoint, dir, intersectPoint, GameRegion::pitchLeftBottom,
                                       GameRegion::pitchRightTop);
}

bool MathCal::GetLineInRegion(Vector3& point1, Vector3& point2, const Vector3& leftBottom, const Vector3& rightTop) {
    const bool firstInside = InsideRectangle(point1, leftBottom, rightTop);
    const bool secondInside = InsideRectangle(point2, leftBottom, rightTop);
    if (firstInside) {
        // The direction is computed into a temporary before the call, so point2 can be both its
        // source and the output.
        if (!secondInside) GetIntersectPointWithRegion(point1, point2 - point1, point2, leftBottom, rightTop);
        return true;
    }
    if (secondInside) {
        // The roles are swapped because the ray has to start from the inside end; an outside start
        // is refused.
        GetIntersectPointWithRegion(point2, point1 - point2, point1, leftBottom, rightTop);
        return true;
    }
    return false;
}

bool MathCal::GetLineInPitch(Vector3& point1, Vector3& point2) {
    return GetLineInRegion(point1, point2, GameRegion::pitchLeftBottom, GameRegion::pitchRightTop);
}

bool MathCal::InsideRectangle(const Vector3& point, const Vector3& leftBottom, const Vector3& rightTop) {
    return point.x >= leftBottom.x && point.x <= rightTop.x && point.z >= leftBottom.z && point.z <= rightTop.z;
}
