/*
 * Checks the camera component through real scene objects on the fixture's 800 × 480 screen.
 * Cameras and textures are added to objects, placed through the transform, and then asked for
 * projections, pixel rectangles and hits. A rectangle comes from the object's position as a
 * fraction of the viewport plus a pixel inset, so the expected numbers depend on the screen size
 * set before the query.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenTexture.h"
#include "tests/engine/render/RenderTest.h"

namespace engine {
namespace {

using CameraTest = testing::RenderTest;

// An unmarked camera and a marked but disabled one both come before the match, so returning the
// first camera, or the first marked one, would fail.
TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Scene::CreateObject("Menu")->Add<Camera>();
    Camera* off = Scene::CreateObject("Old")->Add<Camera>();
    off->SetMain(true);
    off->SetEnabled(false);
    Camera* match = Scene::CreateObject("Match")->Add<Camera>();
    match->SetMain(true);
    EXPECT_EQ(Camera::Main(), match);
}

TEST_F(CameraTest, ProjectsFromItsObjectsPlacementOntoTheScreen) {
    SetScreen(1280, 720);
    Object* object = Scene::CreateObject("Camera");
    object->GetTransform().SetPosition({0, 10, -20});
    object->GetTransform().LookAt({0, 0, 0});
    Camera* camera = object->Add<Camera>();
    // The upper half of 1280 × 720 is (0, 360, 1280, 360), so the point looked at lands on its
    // centre, (640, 540). The z returned is the distance ahead, √(10² + 20²) = √500, and
    // ScreenToWorld needs it to get back to the origin.
    camera->SetViewport({0, 0.5f, 1, 0.5f});

    const Vector3 centre = camera->WorldToScreen({0, 0, 0});
    EXPECT_NEAR(centre.x, 640, 1e-2f);
    EXPECT_NEAR(centre.y, 540, 1e-2f);
    EXPECT_NEAR(centre.z, std::sqrt(500.0f), 1e-3f);
    const Vector3 back = camera->ScreenToWorld(centre);
    EXPECT_NEAR(back.Magnitude(), 0, 1e-3f);
}

// A list row drawn by a camera with a small viewport is only hit inside that viewport.
TEST_F(CameraTest, AHitTestThroughACameraClipsToItsViewport) {
    Camera* list = Scene::CreateObject("ListCamera")->Add<Camera>();
    list->SetViewport({0.5f, 0.25f, 0.25f, 0.5f});  // (400, 120, 200, 240) on 800 × 480
    Object* row = Scene::CreateObject("Row");
    row->GetTransform().SetPosition({0.5f, 0.5f, 0});
    row->GetTransform().SetLocalScale(Vector3::zero());
    auto* texture = row->Add<ScreenTexture>();
    texture->SetPixelInset({-150, -20, 300, 40});  // wider than the viewport

    // The viewport's centre is (500, 240), and the inset moves the corner to (350, 220). The
    // rectangle itself is not cut to the viewport; the hit test does that.
    EXPECT_EQ(texture->ScreenRect(*list), Rect(350, 220, 300, 40));
    EXPECT_TRUE(texture->HitTest({450, 240}, *list));
    EXPECT_TRUE(texture->HitTest({400, 240}, *list)) << "on the viewport's edge";
    EXPECT_FALSE(texture->HitTest({380, 240}, *list)) << "on the row, outside the viewport";
    EXPECT_TRUE(texture->HitTest({380, 240})) << "laid out on the whole screen, the same point hits";
}

TEST_F(CameraTest, EdgesHitATouchButtonButNotAPadButton) {
    Object* object = Scene::CreateObject("AButton");
    object->GetTransform().SetPosition({0.5f, 0.5f, 0});
    object->GetTransform().SetLocalScale(Vector3::zero());
    auto* texture = object->Add<ScreenTexture>();
    texture->SetPixelInset({-50, -50, 100, 100});
    SetScreen(1280, 720);
    // The inset grows by 1280 / 800 = 1.6 across and 720 / 480 = 1.5 up, giving (-80, -75, 160,
    // 150) around (640, 360). The screen size must be set first.
    texture->ScaleInsetToScreen();
    EXPECT_EQ(texture->ScreenRect(), Rect(560, 285, 160, 150));
    EXPECT_TRUE(texture->HitTest({560, 300}));
    EXPECT_FALSE(texture->HitTestInside({560, 300}));
    EXPECT_TRUE(texture->HitTestInside({561, 300}));
}

}  // namespace
}  // namespace engine
