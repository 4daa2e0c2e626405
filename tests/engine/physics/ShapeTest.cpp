/*
 * Checks the geometry under the collision tests: the nearest point on a shape's surface, with its
 * normal and signed distance, first in the shape's own space and then through a collider's pose.
 * It also checks that sizes no shape can have are replaced before use. The expected values are
 * worked out by hand and compared within a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

namespace {

using namespace engine;
using namespace engine::physics;

// The normal has unit length and points out of the shape. The distance is negative when the query
// lies inside, and the point is then where the shortest way out meets the surface.
struct NearestCase {
    const char* name;
    Shape shape;
    Vector3 query;
    Vector3 point;
    Vector3 normal;
    float distance;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(ShapeTest, NearestSurfacePointFromOutsideAndInside) {
    const float diagonal = std::sqrt(0.5f);
    const Box box{{1.0f, 2.0f, 3.0f}};
    const Cylinder cylinder{1.0f, 2.0f};
    const Capsule capsule{0.5f, 1.0f};
    // Inside a shape the nearest face wins: from (0.8, 0, 0) the box's faces are 0.2, 2 and 3 away
    // along x, y and z, so the way out is +x at -0.2. On the axis of a cylinder or the spine of a
    // capsule every sideways direction is equally near, and +x is the expected choice, which keeps
    // the normal defined.
    const NearestCase cases[] = {
        {"plane above", Plane{}, {3, 2, -1}, {3, 0, -1}, {0, 1, 0}, 2.0f},
        {"plane below", Plane{}, {3, -0.5f, -1}, {3, 0, -1}, {0, 1, 0}, -0.5f},
        {"box face", box, {0, 0, 4}, {0, 0, 3}, {0, 0, 1}, 1.0f},
        {"box edge", box, {2, 3, 0}, {1, 2, 0}, {diagonal, diagonal, 0}, std::sqrt(2.0f)},
        {"box corner", box, {2, 3, 4}, {1, 2, 3}, Vector3{1, 1, 1}.Normalized(), std::sqrt(3.0f)},
        {"box inside leaves by nearest face", box, {0.8f, 0, 0}, {1, 0, 0}, {1, 0, 0}, -0.2f},
        {"box inside on negative side", box, {0, -1.9f, 0}, {0, -2, 0}, {0, -1, 0}, -0.1f},
        {"cylinder side", cylinder, {0, 1, 3}, {0, 1, 1}, {0, 0, 1}, 2.0f},
        {"cylinder cap", cylinder, {0.5f, 3, 0}, {0.5f, 2, 0}, {0, 1, 0}, 1.0f},
        {"cylinder rim", cylinder, {2, -3, 0}, {1, -2, 0}, {diagonal, -diagonal, 0}, std::sqrt(2.0f)},
        {"cylinder inside near side", cylinder, {-0.9f, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, -0.1f},
        {"cylinder inside near cap", cylinder, {0, 1.95f, 0.2f}, {0, 2, 0.2f}, {0, 1, 0}, -0.05f},
        {"cylinder on its axis", cylinder, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, -1.0f},
        {"capsule side", capsule, {2, 0.5f, 0}, {0.5f, 0.5f, 0}, {1, 0, 0}, 1.5f},
        {"capsule end", capsule, {0, -3, 0}, {0, -1.5f, 0}, {0, -1, 0}, 1.5f},
        {"capsule inside", capsule, {0, 0, 0.3f}, {0, 0, 0.5f}, {0, 0, 1}, -0.2f},
        {"capsule on its spine", capsule, {0, 0.2f, 0}, {0.5f, 0.2f, 0}, {1, 0, 0}, -0.5f},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SurfacePoint surface = NearestSurfacePoint(c.shape, c.query);
        ExpectNear(surface.point, c.point);
        ExpectNear(surface.normal, c.normal);
        EXPECT_NEAR(surface.distance, c.distance, 1e-5f);
    }
}

TEST(ShapeTest, ColliderPoseMovesAndTurnsTheShape) {
    // A bar along world x: the capsule's axis turned from y onto x.
    const Collider bar(Capsule{0.1f, 2.0f}, {{0, 2, 5}, Quaternion::AngleAxis(90.0f, Vector3::forward())});
    // The turned bar reaches from x = -2.1 to 2.1 with its top at y = 2.1. A query at y = 3 is
    // therefore 0.9 away, and so is one at x = -3 beyond the end.
    const SurfacePoint above = bar.NearestSurfacePoint({1.5f, 3, 5}, bar.GetPose().position);
    ExpectNear(above.point, {1.5f, 2.1f, 5});
    ExpectNear(above.normal, {0, 1, 0});
    EXPECT_NEAR(above.distance, 0.9f, 1e-5f);
    const SurfacePoint beyondEnd = bar.NearestSurfacePoint({-3, 2, 5}, bar.GetPose().position);
    ExpectNear(beyondEnd.normal, {-1, 0, 0});
    EXPECT_NEAR(beyondEnd.distance, 0.9f, 1e-5f);
}

TEST(ShapeTest, UnusableSizesFallBackToDefaultsWithAWarning) {
    LogCapture log;
    // Each size is checked on its own: -1 and NaN become 0.5 while the valid 2 is kept. A
    // capsule's half height falls back to 0 instead, leaving a sphere. Two bad sizes in each shape
    // make the four warnings below.
    const Shape box = CheckedShape(Box{{-1.0f, 2.0f, NAN}});
    EXPECT_EQ(std::get<Box>(box).halfExtents, (Vector3{0.5f, 2.0f, 0.5f}));
    const Shape capsule = CheckedShape(Capsule{0.0f, -1.0f});
    EXPECT_EQ(std::get<Capsule>(capsule).radius, 0.5f);
    EXPECT_EQ(std::get<Capsule>(capsule).halfHeight, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "box half extent z"));
    EXPECT_FALSE(std::isinf(BoundingRadius(box)));
}

}  // namespace
