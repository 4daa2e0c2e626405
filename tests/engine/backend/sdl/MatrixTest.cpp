/*
 * Checks the matrices handed to GL against the engine's own arithmetic for cameras, placements and
 * normals, and against the fixed corners of clip space. The tests send points or directions
 * through a matrix and compare the result with a value reached another way, within small
 * tolerances for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/Matrix4.h"
#include "engine/render/CameraView.h"

namespace engine {
namespace {

// The fourth component of 1 makes this a point, so translation applies; tests that need a
// direction multiply with 0 themselves.
Vector4 Apply(const Matrix4& m, const Vector3& p) { return m * Vector4{p.x, p.y, p.z, 1.0f}; }

// What GL draws must land where the engine's own projection says, for cameras turned every way.
TEST(MatrixTest, ThePerspectivePutsPointsWhereTheCameraProjectsThem) {
    const ScreenSize screen{1280, 720};
    struct Case {
        Vector3 position;
        Quaternion rotation;
        Vector3 point;
    };
    // The third camera looks almost straight down. Its offset of 0.5 keeps the view direction from
    // being parallel to up, which would leave the turn about that direction undetermined.
    const Case cases[] = {
        {{0, 10, -20}, Quaternion::Euler(25, 0, 0), {3, 0, 4}},
        {{60, 45, 0}, Quaternion::LookRotation(Vector3(-55, -45, 0)), {-20, 1, 30}},
        {{0, 25, 0.5f}, Quaternion::LookRotation(Vector3(0, -25, -0.5f)), {-3, 0.5f, 2}},
        {{1, 2, 3}, Quaternion::Euler(-10, 200, 15), {5, -1, -8}},
    };
    for (const Case& c : cases) {
        CameraView view;
        view.position = c.position;
        view.rotation = c.rotation;
        view.fieldOfView = 50.0f;
        const Matrix4 viewProjection = Matrix4::Perspective(view.fieldOfView, view.Aspect(screen), view.nearClip, view.farClip) *
                                       Matrix4::View(view.position, view.rotation);
        const Vector4 clip = Apply(viewProjection, c.point);
        const Vector3 expected = view.WorldToViewport(c.point, screen);
        // A positive w means the point lies in front of the camera; the division below makes sense
        // only then.
        ASSERT_GT(clip.w, 0.0f);
        // Dividing by w gives -1 to 1 across the screen, and adding 1 and halving turns that into
        // the viewport's 0 to 1: the centre, 0, becomes 0.5.
        EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f, expected.x, 1e-4f) << c.point;
        EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f, expected.y, 1e-4f) << c.point;
        // The perspective matrix leaves the distance along the view direction in w, the same value
        // the camera returns as z.
        EXPECT_NEAR(clip.w, expected.z, 1e-3f) << c.point;
    }
}

TEST(MatrixTest, TheNearAndFarPlanesBoundTheDepthRange) {
    const Matrix4 p = Matrix4::Perspective(60.0f, 1.5f, 0.3f, 1000.0f);
    // Points in front of the camera have positive z here; the near plane must land on -1 and the
    // far plane on 1, the ends of GL's depth range.
    const Vector4 nearPoint = p * Vector4{0, 0, 0.3f, 1};
    const Vector4 farPoint = p * Vector4{0, 0, 1000.0f, 1};
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

TEST(MatrixTest, APlacementScalesTurnsAndMovesInThatOrder) {
    const Transform::Placement placement{{1, 2, 3}, Quaternion::AngleAxis(90.0f, Vector3::up()), {2, 3, 4}};
    const Vector4 moved = Apply(Matrix4::FromPlacement(placement), {1, 1, 1});
    // The scale turns (1, 1, 1) into (2, 3, 4), which is then rotated and last moved by the
    // position. The uneven scale makes a swapped order show.
    const Vector3 expected = placement.position + placement.rotation * Vector3(2, 3, 4);
    EXPECT_NEAR(moved.x, expected.x, 1e-5f);
    EXPECT_NEAR(moved.y, expected.y, 1e-5f);
    EXPECT_NEAR(moved.z, expected.z, 1e-5f);
}

// Under an uneven scale a surface's normal must stay at right angles to the surface, or the
// light falls wrongly on stretched boxes.
TEST(MatrixTest, NormalsStayAtRightAnglesToUnevenlyScaledSurfaces) {
    const Transform::Placement placement{{0, 0, 0}, Quaternion::Euler(10, 30, 0), {4, 1, 0.5f}};
    const Vector3 along = Vector3(1, 1, 0).Normalized();
    const Vector3 normal = Vector3(1, -1, 0).Normalized();
    // A fourth component of 0 makes these directions, which translation must not touch.
    const Vector4 a = Matrix4::FromPlacement(placement) * Vector4{along.x, along.y, along.z, 0};
    // Leaving out the common factor and the rotation, which keeps angles, the scale takes along to
    // (4, 1, 0). The same scale would take the normal to (4, -1, 0), with a dot product of 15;
    // dividing by the scale gives (0.25, -1, 0) and 4 * 0.25 - 1 = 0.
    const Vector4 n = Matrix4::NormalsOf(placement) * Vector4{normal.x, normal.y, normal.z, 0};
    EXPECT_NEAR(a.x * n.x + a.y * n.y + a.z * n.z, 0.0f, 1e-5f);
}

TEST(MatrixTest, PixelsMapTheScreenOntoClipSpace) {
    const Matrix4 pixels = Matrix4::Pixels(800, 480);
    // Pixel (0, 0) is the lower left corner and y grows upwards, so it maps to (-1, -1) and the
    // opposite corner to (1, 1).
    const Vector4 lowerLeft = Apply(pixels, {0, 0, 0});
    const Vector4 upperRight = Apply(pixels, {800, 480, 0});
    EXPECT_FLOAT_EQ(lowerLeft.x, -1.0f);
    EXPECT_FLOAT_EQ(lowerLeft.y, -1.0f);
    EXPECT_FLOAT_EQ(upperRight.x, 1.0f);
    EXPECT_FLOAT_EQ(upperRight.y, 1.0f);
}

}  // namespace
}  // namespace engine
