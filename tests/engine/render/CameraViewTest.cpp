/*
 * Checks the projection arithmetic on plain camera values, without a scene or a running loop.
 * World points go to viewport fractions and on to screen pixels, with the depth ahead of the
 * camera carried in z, and the inverse calls use that depth to come back. The screen size is
 * passed to each call, since the viewport's shape in pixels sets the horizontal field of view.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr ScreenSize kScreen{800, 400};

// Compares each axis within an absolute tolerance, as rotations and divisions leave small float
// errors.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 90° field of view: at depth d the viewport's half height is d (and half width 2d at 2:1).
CameraView WideCamera() {
    CameraView camera;
    camera.fieldOfView = 90.0f;
    return camera;
}

// At depth 10 the half height is 10 and the half width 20, so (20, 10, 10) maps to 0.5 + 20 / 40 =
// 1 across and 0.5 + 10 / 20 = 1 up. The z stays the depth and is not normalised.
TEST(CameraView, ProjectsWorldPointsIntoTheViewport) {
    const CameraView camera = WideCamera();
    const std::vector<std::pair<Vector3, Vector3>> cases{
        {{0, 0, 10}, {0.5f, 0.5f, 10}},   // straight ahead: the centre
        {{20, 10, 10}, {1, 1, 10}},       // upper-right corner
        {{-20, -10, 10}, {0, 0, 10}},     // lower-left corner
        {{10, 0, 10}, {0.75f, 0.5f, 10}},
        {{0, 5, 5}, {0.5f, 1, 5}},
    };
    for (const auto& [world, viewport] : cases) ExpectNear(camera.WorldToViewport(world, kScreen), viewport);
}

TEST(CameraView, FollowsTheCameraPoseAndViewportRectangle) {
    CameraView camera = WideCamera();
    camera.position = {5, 2, 0};
    camera.rotation = Quaternion::Euler(0, 90, 0);  // looking along +x; its right is -z
    camera.viewport = {0.5f, 0, 0.5f, 1};           // the right half of the screen, 400 × 400 pixels

    // The viewport is square, so at depth 10 it reaches 10 units to each side, not 20. The point
    // at z = -10 is therefore on the right edge, and (15, 12, 10), 10 up and 10 to the left, is
    // the top-left corner at pixel (400, 400).
    ExpectNear(camera.WorldToViewport({15, 2, 0}, kScreen), {0.5f, 0.5f, 10});
    ExpectNear(camera.WorldToViewport({15, 2, -10}, kScreen), {1, 0.5f, 10});
    ExpectNear(camera.WorldToScreen({15, 2, 0}, kScreen), {600, 200, 10});
    ExpectNear(camera.WorldToScreen({15, 12, 10}, kScreen), {400, 400, 10});
    EXPECT_LT(camera.WorldToViewport({-5, 2, 0}, kScreen).z, 0.0f) << "behind the camera";
}

TEST(CameraView, UnprojectionsInvertTheProjections) {
    CameraView camera;
    camera.position = {70.8f, 23.4f, -0.63f};
    camera.rotation = Quaternion::Euler(24.1f, 270.0f, 0.0f);
    camera.fieldOfView = 38.0f;
    camera.viewport = {0.1f, 0.2f, 0.6f, 0.7f};
    // Each point lies in front of the camera, which the ray check needs: a ray through the pixel
    // of a point behind it would lead away from that point.
    for (const Vector3 world : {Vector3(0, 0, 0), Vector3(-30, 0, 44), Vector3(10, 2, -50)}) {
        const Vector3 viewport = camera.WorldToViewport(world, kScreen);
        ExpectNear(camera.ViewportToWorld(viewport, kScreen), world, 1e-3f);
        const Vector3 screen = camera.WorldToScreen(world, kScreen);
        ExpectNear(camera.ScreenToWorld(screen, kScreen), world, 1e-3f);

        const Ray ray = camera.ScreenToRay({screen.x, screen.y}, kScreen);
        EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
        // The direction is measured from the ray's own origin, so the check holds wherever along
        // the line of sight the ray starts.
        const Vector3 towardWorld = (world - ray.origin).Normalized();
        ExpectNear(ray.direction, towardWorld, 1e-4f);
    }
}

// A point at depth 0 and a viewport of zero size would both lead to a division by zero. The
// results need only be finite; no particular value is promised.
TEST(CameraView, PointsOnTheCameraPlaneStayFinite) {
    const CameraView camera = WideCamera();
    EXPECT_TRUE(camera.WorldToViewport({1, 1, 0}, kScreen).IsFinite());
    CameraView empty = camera;
    empty.viewport = {0, 0, 0, 0};
    EXPECT_TRUE(empty.WorldToScreen({1, 1, 5}, kScreen).IsFinite());
    EXPECT_TRUE(empty.ScreenToViewport({1, 1, 5}, kScreen).IsFinite());
}

}  // namespace
}  // namespace engine
