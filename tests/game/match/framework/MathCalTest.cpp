#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/match/framework/MathCal.h"
#include "game/match/tables/GameRegion.h"

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(MathCalTest, AnglesWrapIntoHalfTurnsWithoutHanging) {
    const float cases[][2] = {
        {540.0f, 180.0f}, {-180.0f, -180.0f}, {180.0f, 180.0f}, {181.0f, -179.0f}, {-181.0f, 179.0f},
        {360.0f, 0.0f},   {-540.0f, -180.0f}, {725.5f, 5.5f},   {90.0f, 90.0f},    {1e12f, 144.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathCal::ChangeAngleIn180(c[0]), c[1]) << c[0];
    EXPECT_EQ(MathCal::ChangeAngleIn180(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(MathCal::ChangeAngleIn180(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(MathCalTest, ClampLeavesTheValueAloneWhenTheBoundsAreCrossed) {
    float v = 10.0f;
    MathCal::Clamp(v, 5.0f, 1.0f);
    EXPECT_EQ(v, 10.0f);
    MathCal::Clamp(v, 1.0f, 5.0f);
    EXPECT_EQ(v, 5.0f);
    MathCal::Clamp(v, 7.0f, 9.0f);
    EXPECT_EQ(v, 7.0f);
}

TEST(MathCalTest, LineAndCircleIntersection) {
    const Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 hit{9.0f, 9.0f, 9.0f};
    // Radius 0, and both ends outside or both inside: no crossing.
    EXPECT_FALSE(MathCal::GetTheLineAndCircleIntersection(center, 0.0f, {-5, 0, 0}, {5, 0, 0}, hit));
    EXPECT_FALSE(MathCal::GetTheLineAndCircleIntersection(center, 1.0f, {-5, 0, 3}, {5, 0, 3}, hit));
    EXPECT_FALSE(MathCal::GetTheLineAndCircleIntersection(center, 2.0f, {-1, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit, (Vector3{9.0f, 9.0f, 9.0f}));

    // From inside to outside: the crossing on the segment; y is never written.
    EXPECT_TRUE(MathCal::GetTheLineAndCircleIntersection(center, 2.0f, {0, 0, 0}, {5, 0, 0}, hit));
    EXPECT_FLOAT_EQ(hit.x, 2.0f);
    EXPECT_FLOAT_EQ(hit.z, 0.0f);
    EXPECT_EQ(hit.y, 9.0f);

    // One end exactly on the circle and the other outside goes on to the crossing computation.
    hit = {};
    EXPECT_TRUE(MathCal::GetTheLineAndCircleIntersection(center, 2.0f, {0, 0, 2}, {0, 0, 6}, hit));
    EXPECT_FLOAT_EQ(hit.z, 2.0f);

    // A segment without length in XZ: it crosses only where its point lies on the circle.
    hit = {7.0f, 0.0f, 7.0f};
    EXPECT_TRUE(MathCal::GetTheLineAndCircleIntersection(center, 2.0f, {2, 0, 0}, {2, 3, 0}, hit));
    EXPECT_EQ(hit, (Vector3{2.0f, 0.0f, 0.0f}));
    hit = {7.0f, 0.0f, 7.0f};
    EXPECT_TRUE(MathCal::GetTheLineAndCircleIntersection(center, 2.0f, {1, 0, 0}, {1, 5, 0}, hit));
    EXPECT_EQ(hit, (Vector3{7.0f, 0.0f, 7.0f}));
}

TEST(MathCalTest, PointToLineHelpers) {
    EXPECT_FLOAT_EQ(MathCal::GetPointToLineDisatnce({100, 50}, {100, 300}, {130, 200}), 30.0f);
    EXPECT_FLOAT_EQ(MathCal::GetPointToLineDisatnce({0, 0}, {10, 10}, {10, 0}), std::sqrt(50.0f));

    // Ends 0.005 apart in x count as a line along z.
    EXPECT_EQ(MathCal::GetPointAndLineIntersection({1.0f, 0, 0}, {1.005f, 0, 10}, {4, 2, 7}), (Vector3{1.0f, 0, 7}));
    const Vector3 foot = MathCal::GetPointAndLineIntersection({0, 0, 0}, {10, 0, 10}, {10, 3, 0});
    EXPECT_FLOAT_EQ(foot.x, 5.0f);
    EXPECT_FLOAT_EQ(foot.z, 5.0f);
    EXPECT_EQ(foot.y, 0.0f);

    // The nearest point of a segment: line2 itself (its y included) for a segment without length,
    // an end with y 0 for a point beyond it.
    EXPECT_EQ(MathCal::GetPointAndLineSegmentIntersection({2, 1, 2}, {2, 5, 2}, {9, 9, 9}), (Vector3{2, 5, 2}));
    EXPECT_EQ(MathCal::GetPointAndLineSegmentIntersection({0, 1, 0}, {0, 4, 10}, {0, 0, 50}), (Vector3{0, 0, 10}));
    EXPECT_EQ(MathCal::GetPointAndLineSegmentIntersection({0, 1, 0}, {0, 4, 10}, {3, 0, 5}), (Vector3{0, 0, 5}));

    EXPECT_TRUE(MathCal::JudgeIfPointOnLeftWithThreePoints({0, 0, 0}, {0, 0, 1}, {-1, 0, 0}));
    EXPECT_FALSE(MathCal::JudgeIfPointOnLeftWithThreePoints({0, 0, 0}, {0, 0, 1}, {1, 0, 0}));
    EXPECT_FALSE(MathCal::JudgeIfPointOnLeftWithTwoPointAndOneDirection({0, 0, 0}, {0, 0, 1}, {0, 0, 5}));
}

TEST(MathCalTest, RayLeavingARegion) {
    const Vector3 lb{-10, 0, -20}, rt{10, 0, 20};
    struct Case {
        Vector3 start, dir;
        Vector3 exit;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 20}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 20}},  // no direction counts as +z
        {{3, 0, 0}, {0, 0, -1}, {3, 0, -20}},
        {{0, 0, 5}, {-1, 0, 0}, {-10, 0, 5}},
        {{0, 0, 0}, {1, 0, 1}, {10, 0, 10}},
        {{0, 0, 0}, {1, 0, 4}, {5, 0, 20}},
        {{0, 0, 0}, {-1, 0, -1}, {-10, 0, -10}},
        {{10, 0, 20}, {1, 0, 1}, {10, 0, 20}},  // a start on a corner is inside
        // Directions so close to an axis that the slope overflows or vanishes.
        {{0, 0, 0}, {1e-44f, 0, 1}, {0, 0, 20}},
        {{0, 0, 3}, {1, 0, 1e-44f}, {10, 0, 3}},
    };
    for (const Case& c : cases) {
        Vector3 exit{99, 99, 99};
        ASSERT_TRUE(MathCal::GetIntersectPointWithRegion(c.start, c.dir, exit, lb, rt));
        EXPECT_TRUE(exit.IsFinite());
        EXPECT_NEAR(exit.x, c.exit.x, 1e-4f) << c.dir;
        EXPECT_EQ(exit.y, 0.0f);
        EXPECT_NEAR(exit.z, c.exit.z, 1e-4f) << c.dir;
    }

    Vector3 untouched{1, 2, 3};
    EXPECT_FALSE(MathCal::GetIntersectPointWithRegion({11, 0, 0}, {1, 0, 0}, untouched, lb, rt));
    EXPECT_EQ(untouched, (Vector3{1, 2, 3}));

    Vector3 exit;
    ASSERT_TRUE(MathCal::GetIntersectPointWithPitch({0, 0, 0}, {0, 0, 1}, exit));
    EXPECT_EQ(exit, (Vector3{0, 0, GameRegion::pitchRightTop.z}));
}

TEST(MathCalTest, SegmentClippedToARegion) {
    const Vector3 lb{-10, 0, -20}, rt{10, 0, 20};
    Vector3 inside{0, 1, 0}, outside{0, 1, 40};
    EXPECT_TRUE(MathCal::GetLineInRegion(inside, outside, lb, rt));
    EXPECT_EQ(inside, (Vector3{0, 1, 0}));
    EXPECT_EQ(outside, (Vector3{0, 0, 20}));

    Vector3 far{-30, 0, 0}, near{0, 0, 0};
    EXPECT_TRUE(MathCal::GetLineInRegion(far, near, lb, rt));
    EXPECT_EQ(far, (Vector3{-10, 0, 0}));

    Vector3 a{1, 0, 1}, b{2, 0, 2};
    EXPECT_TRUE(MathCal::GetLineInRegion(a, b, lb, rt));
    EXPECT_EQ(b, (Vector3{2, 0, 2}));

    Vector3 c{30, 0, 0}, d{0, 0, 30};
    EXPECT_FALSE(MathCal::GetLineInRegion(c, d, lb, rt));
    EXPECT_EQ(c, (Vector3{30, 0, 0}));
    EXPECT_EQ(d, (Vector3{0, 0, 30}));
}

}  // namespace
