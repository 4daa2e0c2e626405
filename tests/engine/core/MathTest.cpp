/*
 * Pins down the vector and quaternion conventions: angles are in degrees, and a positive turn
 * about up carries forward to right. Degenerate input such as a zero vector must give a defined
 * result, which is compared exactly; computed results are compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The tolerance applies to each component separately, not to the distance between the vectors.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Vector3Test, NormalisingATinyVectorGivesZero) {
    // A length of 1e-6 counts as zero, so the vector is not scaled up to unit length.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero());
    ExpectNear(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
}

TEST(Vector3Test, AngleIsZeroWhenEitherVectorIsZero) {
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-3f);
}

TEST(Vector3Test, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half the smallest positive float rounds to zero. Mathf::Epsilon is therefore far too small
    // to serve as a tolerance for ordinary values.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(QuaternionTest, PositiveTurnAboutUpCarriesForwardTowardRight) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::right(), Vector3::back());
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 10, 300}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        // The rotations are compared, not the angles, because different angles can describe the
        // same rotation: 350 and -10 degrees, for instance.
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e;
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheGivenDirection) {
    const Vector3 dir = Vector3(1, 0.5f, -2).Normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Looking straight up still gives a valid rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(QuaternionTest, SlerpHalfwayIsHalfTheAngle) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-2f);
    // A factor above 1 is held at 1. Continuing the turn to 180 degrees would end 90 degrees away
    // from b.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Slerp(a, b, 2.0f)), 0.0f, 1e-2f);
}
