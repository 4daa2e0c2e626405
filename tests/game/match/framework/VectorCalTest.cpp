/*
 * Checks the vector helpers with inputs whose results can be worked out by hand. Many of them work
 * on the flat XZ plane and ignore or keep the height, so several inputs carry a y value that must
 * not matter. The signs of angles and the handling of zero vectors are part of what callers rely
 * on, and are fixed here as well.
 */
#include <gtest/gtest.h>

#include "game/match/framework/VectorCal.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorCalTest, TurnsInEachPlane) {
    // The last argument picks the plane: 1 turns y towards -z, 2 turns z towards x, and 3 turns x
    // towards -y. The remaining component is kept.
    ExpectNear(VectorCal::TurnVec3WithAngle({0, 0, 1}, 90.0f, 2), {1, 0, 0});
    ExpectNear(VectorCal::TurnVec3WithAngle({0, 1, 0}, 90.0f, 1), {0, 0, -1});
    ExpectNear(VectorCal::TurnVec3WithAngle({1, 0, 0}, 90.0f, 3), {0, -1, 0});
    // A plane number outside 1 to 3 returns the vector unchanged.
    for (const int plane : {0, 4}) EXPECT_EQ(VectorCal::TurnVec3WithAngle({1, 2, 3}, 90.0f, plane), (Vector3{1, 2, 3}));

    // The signed angle measures the turn back.
    for (const float a : {-170.0f, -45.0f, 0.0f, 30.0f, 179.0f}) {
        // The height of 5 would distort an angle measured in space; the flat angle must still give
        // back the turn.
        const Vector3 v{0.3f, 5.0f, -2.0f};
        EXPECT_NEAR(VectorCal::GetAngleBetweenVec3(v, VectorCal::TurnVec3WithAngle(v, a, 2)), a, 1e-3f);
    }
}

TEST(VectorCalTest, SignedAnglesOnThePitchPlane) {
    EXPECT_FLOAT_EQ(VectorCal::GetAngleBetweenVec3({0, 0, 1}, {1, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(VectorCal::GetAngleBetweenVec3({1, 0, 0}, {0, 0, 1}), -90.0f);
    // Opposite directions give +180, not -180.
    EXPECT_FLOAT_EQ(VectorCal::GetAngleBetweenVec3({1, 0, 0}, {-1, 0, 0}), 180.0f);
    EXPECT_EQ(VectorCal::GetAngleBetweenVec3({0, 7, 0}, {1, 0, 0}), 0.0f);  // flat, it is a zero vector

    // Turning from x towards y is negative here, the reverse of the usual mathematical sense.
    EXPECT_FLOAT_EQ(VectorCal::GetTheAngleWithVector2Negative({1, 0}, {0, 1}), -90.0f);
    EXPECT_FLOAT_EQ(VectorCal::GetTheAngleWithVector2Negative({0, 1}, {1, 0}), 90.0f);
    EXPECT_EQ(VectorCal::GetTheAngleWithVector2Negative({0, 0}, {1, 0}), 0.0f);
}

TEST(VectorCalTest, TruncateOnlyShortens) {
    Vector3 atMax{3, 4, 0};
    VectorCal::Truncate(atMax, 5.0f);
    // A length of exactly 5 is not over the maximum, so the vector stays bit for bit the same. The
    // next one has length 10 and is halved.
    EXPECT_EQ(atMax, (Vector3{3, 4, 0}));
    Vector3 longer{6, 8, 0};
    VectorCal::Truncate(longer, 5.0f);
    ExpectNear(longer, {3, 4, 0});
    Vector3 zero;
    // Scaling a zero vector by its own length would give NaN, which the comparison below would
    // catch.
    VectorCal::Truncate(zero, 0.0f);
    EXPECT_EQ(zero, Vector3::zero());
}

TEST(VectorCalTest, LineInterCircleUsesTheUnsquaredProjection) {
    EXPECT_FALSE(VectorCal::LineInterCircle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 1.0f));
    EXPECT_TRUE(VectorCal::LineInterCircle({0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0.5f}, 0.25f));
    // Without length the segment has no direction: only the distance to the centre counts.
    EXPECT_TRUE(VectorCal::LineInterCircle({1, 0, 1}, {1, 3, 1}, {1.5f, 0, 1}, 0.25f));
    EXPECT_FALSE(VectorCal::LineInterCircle({1, 0, 1}, {1, 3, 1}, {2, 0, 1}, 0.25f));
}

TEST(VectorCalTest, RectangleCornersFollowTheOutline) {
    Vector3 p1, p2, p3, p4;
    // The direction is flattened to +z. The 2 reaches from the centre both ways along it (z 8 to
    // 12) and the 1 to both sides (x 9 to 11), so they are half sizes. The corners run front,
    // back, back, front.
    VectorCal::GetRectangleVertex({10, 0, 10}, {0, 5, 2}, 2.0f, 1.0f, p1, p2, p3, p4);
    ExpectNear(p1, {9, 0, 12});
    ExpectNear(p2, {9, 0, 8});
    ExpectNear(p3, {11, 0, 8});
    ExpectNear(p4, {11, 0, 12});

    // Without a direction all four corners fall on the centre.
    VectorCal::GetRectangleVertex({1, 2, 3}, {0, 0, 0}, 2.0f, 1.0f, p1, p2, p3, p4);
    for (const Vector3& p : {p1, p2, p3, p4}) EXPECT_EQ(p, (Vector3{1, 2, 3}));
}

TEST(VectorCalTest, TangentPointsAndSmallHelpers) {
    Vector3 t1{0, 7, 0}, t2{0, 7, 0};
    // The point lies about 1.41 from the centre, inside the radius of 2, where no tangent exists.
    EXPECT_FALSE(VectorCal::GetTangentPointsXZ({0, 0, 0}, 2.0f, {1, 0, 1}, t1, t2));
    ASSERT_TRUE(VectorCal::GetTangentPointsXZ({0, 0, 0}, 1.0f, {2, 0, 0}, t1, t2));
    // x is radius squared over distance, 1 / 2, and z is the root of 1 - 0.25. The height of 7 is
    // what the caller had put there; only x and z are written.
    ExpectNear(t1, {0.5f, 7, 0.8660254f});
    ExpectNear(t2, {0.5f, 7, -0.8660254f});

    // The sign is opposite to that of GetAngleBetweenVec3, which gives +90 for this same pair, so
    // the two cannot be swapped.
    EXPECT_EQ(VectorCal::SignXZ({0, 0, 1}, {1, 0, 0}), -1);
    EXPECT_EQ(VectorCal::SignXZ({1, 0, 0}, {0, 0, 1}), 1);
    // The right turn maps (x, z) to (-z, x) and the left turn is its opposite; both keep y.
    EXPECT_EQ(VectorCal::PerpturnRightXZ({1, 2, 3}), (Vector3{-3, 2, 1}));
    EXPECT_EQ(VectorCal::PerpturnLeftXZ({1, 2, 3}), (Vector3{3, 2, -1}));
    EXPECT_EQ(VectorCal::PerpYZ({1, 2, 3}), (Vector3{1, -3, 2}));
    EXPECT_EQ(VectorCal::Vector3ToString({1.5f, 0, -2}), "(1.5,0,-2)");
}

TEST(VectorCalTest, StepThroughAnUprightFrame) {
    // An upright frame at z = 50, from x -3 to 3 and y 0 to 2. The first step crosses it at (0.5,
    // 1), inside; the second at x = 5, outside.
    const Vector3 lb{-3, 0, 50}, rt{3, 2, 50};
    EXPECT_TRUE(VectorCal::LineIntersection3D(lb, rt, {1, 1, 51}, {0, 1, 49}));
    EXPECT_FALSE(VectorCal::LineIntersection3D(lb, rt, {5, 1, 51}, {5, 1, 49}));
    // A step that starts on the frame's plane counts as passing through, wherever it ends.
    EXPECT_TRUE(VectorCal::LineIntersection3D(lb, rt, {1, 1, 50}, {9, 9, 40}));
    EXPECT_FALSE(VectorCal::LineIntersection3D(lb, rt, {1, 1, 45}, {1, 1, 45}));  // parallel to the frame
}

}  // namespace
