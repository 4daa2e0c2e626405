/*
 * Runs GoalCorners inside a headless main loop and checks the screen points it leaves for the four
 * corners of the goal. Each test builds the scene objects, fills in the component's references and
 * then runs a frame, which is when the projection happens. The expected points come from the same
 * camera, so they have to be read before it is moved.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/match/framework/GoalCorners.h"

using engine::Vector3;

namespace {

class GoalCornersTest : public ::testing::Test {
protected:
    static engine::Transform* Corner(const char* name, const Vector3& at) {
        engine::Object* corner = engine::Scene::CreateObject(name);
        corner->GetTransform().SetPosition(at);
        return &corner->GetTransform();
    }

    // The loop is built on the backend, so the backend has to be declared first: members are
    // constructed in this order and destroyed in reverse.
    engine::HeadlessBackend backend;
    engine::MainLoop loop{backend};
};

TEST_F(GoalCornersTest, ProjectsEachCornerOnceWhenItStarts) {
    engine::Object* cameraObject = engine::Scene::CreateObject("Camera");
    cameraObject->GetTransform().SetPosition({0.0f, 5.0f, 30.0f});
    auto* camera = cameraObject->Add<engine::Camera>();

    auto* goal = engine::Scene::CreateObject("GoalFrame")->Add<GoalCorners>();
    // The references are set after Add and before the first frame, because the component reads
    // them when it starts.
    goal->renderCam = camera;
    goal->transLeftDown = Corner("LeftDown", {-3.68694f, 0.0f, 52.55745f});
    goal->transLeftTop = Corner("LeftTop", {-3.68694f, 2.440747f, 52.55745f});
    goal->transRightDown = Corner("RightDown", {3.68694f, 0.0f, 52.55745f});
    goal->transRightTop = Corner("RightTop", {3.68694f, 2.440747f, 52.55745f});
    loop.RunFrame();

    EXPECT_EQ(goal->leftDownPos, camera->WorldToScreen(goal->transLeftDown->Position()));
    EXPECT_EQ(goal->leftTopPos, camera->WorldToScreen(goal->transLeftTop->Position()));
    EXPECT_EQ(goal->rightDownPos, camera->WorldToScreen(goal->transRightDown->Position()));
    EXPECT_EQ(goal->rightTopPos, camera->WorldToScreen(goal->transRightTop->Position()));
    // Screen x grows with world x here, and screen y grows upwards, so the foot of a post has the
    // smaller y.
    EXPECT_LT(goal->leftDownPos.x, goal->rightDownPos.x);
    EXPECT_LT(goal->leftDownPos.y, goal->leftTopPos.y);

    // Only once: later frames leave the points alone.
    cameraObject->GetTransform().SetPosition({10.0f, 5.0f, 30.0f});
    // Taken before the second frame runs; with the camera now 10 units to the side, projecting
    // again would give a different point.
    const Vector3 first = goal->leftDownPos;
    loop.RunFrame();
    EXPECT_EQ(goal->leftDownPos, first);
}

TEST_F(GoalCornersTest, AnUnsetCameraIsReported) {
    engine::LogCapture log;
    auto* goal = engine::Scene::CreateObject("GoalFrame")->Add<GoalCorners>();
    goal->transLeftDown = Corner("LeftDown", {1.0f, 0.0f, 50.0f});
    loop.RunFrame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GoalCorners"));
    // Without a camera the point keeps its zero value, even though its corner is set.
    EXPECT_EQ(goal->leftDownPos, Vector3::zero());
}

}  // namespace
