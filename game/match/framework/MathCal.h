#pragma once
// Number, angle and plane geometry helpers of the match logic. Lines, segments and rectangles lie
// in the XZ plane unless a helper says otherwise; a point inside a rectangle means
// leftBottom.x <= x <= rightTop.x and leftBottom.z <= z <= rightTop.z, bounds included. No helper
// returns NaN: degenerate input (a zero-length segment or direction, a huge or non-finite angle)
// gets the answer documented with the helper.

#include <cstdint>

#include "engine/core/Vector3.h"

class MathCal {
public:
    // Tolerance of the segment parameter in GetTheLineAndCircleIntersection.
    static constexpr float EPS = 1e-5f;
    // Degrees to radians and back, as the match logic converts them.
    static constexpr float DegToRad = 0.017453292f;
    static constexpr float RadToDeg = 57.29578f;

    static int MaxOf(int a, int b) { return a > b ? a : b; }
    static double MaxOf(double a, double b) { return a > b ? a : b; }
    static float min(float a, float b) { return a < b ? a : b; }
    static int min(int a, int b) { return a < b ? a : b; }
    static float max(float a, float b) { return a > b ? a : b; }
    static int max(int a, int b) { return a > b ? a : b; }
    // Raises arg to minVal, then lowers it to maxVal; does nothing when minVal > maxVal.
    static void Clamp(float& arg, float minVal, float maxVal);
    // Equal to within the smallest positive float, in effect exactly equal.
    static bool isEqual(float a, float b);
    // The angle moved into [-180, 180] by whole turns: above 180 it ends in (-180, 180], below -180
    // in [-180, 180), so 180 and -180 stay as they are. A non-finite angle gives 0.
    static float ChangeAngleIn180(float angle);
    // Draws in [0, 1] and [-1, 1] through the recording random source, seeded from the clock.
    static float RandFloat();
    static float RandomClamped();
    // The clock's ticks in milliseconds.
    static int64_t timeGetTime();

    // Where the segment firstPoint-secondPoint enters or leaves the circle. False when the radius is
    // not positive, when both ends lie strictly on the same side of the circle (measured in 3D) or
    // when the segment's line misses the circle in XZ. Otherwise true, and intersection's x and z
    // become the crossing on the segment (the later one when there are two); they are left as they
    // were when neither crossing lies on the segment. A segment of zero length in XZ has no
    // direction: it crosses only where its point lies on the circle.
    static bool GetTheLineAndCircleIntersection(const engine::Vector3& circleCenter, float radius,
                                                const engine::Vector3& firstPoint, const engine::Vector3& secondPoint,
                                                engine::Vector3& intersection);
    // Whether point3 lies left of the direction point1 -> point2 seen from above (x right, z up);
    // on the line is not left.
    static bool JudgeIfPointOnLeftWithThreePoints(const engine::Vector3& point1, const engine::Vector3& point2,
                                                  const engine::Vector3& point3);
    static bool JudgeIfPointOnLeftWithTwoPointAndOneDirection(const engine::Vector3& startPoint,
                                                              const engine::Vector3& direction,
                                                              const engine::Vector3& judgedPoint);
    // Foot of the perpendicular from point onto the line through line1 and line2, y = 0. Ends less
    // than 0.01 apart in x make the line x = line1.x.
    static engine::Vector3 GetPointAndLineIntersection(const engine::Vector3& line1, const engine::Vector3& line2,
                                                       const engine::Vector3& point);
    // Distance from point to the line through line1 and line2, in the 2-vectors' own x and y. Ends
    // less than 0.01 apart in x make the line vertical.
    static float GetPointToLineDisatnce(const engine::Vector2& line1, const engine::Vector2& line2,
                                        const engine::Vector2& point);
    // The point of the segment line1-line2 nearest to point, y = 0; line2 itself (its y included)
    // when the segment has no length.
    static engine::Vector3 GetPointAndLineSegmentIntersection(const engine::Vector3& line1,
                                                              const engine::Vector3& line2,
                                                              const engine::Vector3& point);
    // Where the ray from startPoint along dir leaves the rectangle (y = 0). False, with
    // intersectPoint untouched, when startPoint lies outside; a start on an edge is inside. A zero
    // direction counts as pointing along +z.
    static bool GetIntersectPointWithRegion(const engine::Vector3& startPoint, const engine::Vector3& dir,
                                            engine::Vector3& intersectPoint, const engine::Vector3& LeftBottom,
                                            const engine::Vector3& RightTop);
    // The same with the pitch rectangle.
    static bool GetIntersectPointWithPitch(const engine::Vector3& startPoint, const engine::Vector3& dir,
                                           engine::Vector3& intersectPoint);
    // Clips a segment with one end inside the rectangle: the outside end is moved to where the ray
    // from the inside end toward it leaves the rectangle (y = 0). False, with nothing changed, when
    // both ends lie outside; true with nothing changed when both lie inside.
    static bool GetLineInRegion(engine::Vector3& point1, engine::Vector3& point2, const engine::Vector3& leftBottom,
                                const engine::Vector3& rightTop);
    static bool GetLineInPitch(engine::Vector3& point1, engine::Vector3& point2);

private:
    static bool InsideRectangle(const engine::Vector3& point, const engine::Vector3& leftBottom,
                                const engine::Vector3& rightTop);
};
