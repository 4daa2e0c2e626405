// The focus as the desktop backend draws it, on SDL's offscreen driver, against the pictures in
// references/: the fixture screen after the scripted walk, its last row focused in the league
// table, which has followed the focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Image.h"
#include "game/ui/framework/InputJoystickManager.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/FocusScreenFixture.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using namespace uishot;

// Runs the walk once per screen size. The input source, TV mode, focus pool and screen size are
// shared by the whole process, so TearDown puts them back for the tests that follow.
class FocusScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        // Stops here when no backend could be opened, since the loop below takes a reference to
        // it.
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::Input::Main().SetSource(&walk);
        engine::FrameDrawing::Instance();
        focustest::RegisterFocusFixtures();
        // Must be on before the screen is shown, because the screen switches its controller off
        // outside TV mode.
        AndroidZandorInteract::IsTVModeGame = true;
        InputJoystickPool::ClearInputPool();
        engine::Scene::CreateObject("InputJoystickManager")->Add<InputJoystickManager>();
        AddScreenCamera();
    }
    void TearDown() override {
        // The source points at a member of this fixture, so it is detached before that member
        // goes. The loop is then released before the backend it refers to.
        engine::Input::Main().SetSource(nullptr);
        loop.reset();
        desktop.reset();
        AndroidZandorInteract::IsTVModeGame = false;
        InputJoystickPool::ClearInputPool();
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    TempStore store;
    // The walk's input in place of the window's.
    engine::InputScript walk;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
};

TEST_P(FocusScreenshotTest, AWalkEndsOnAFollowedRow) {
    engine::Object* screen = engine::Templates::Instantiate("UIFocus/FocusWalk");
    ASSERT_NE(screen, nullptr);
    screen->Get<FocusFixtureScreen>()->Show({});
    const std::vector<engine::InputFrame> frames = focustest::WalkFrames();
    for (const engine::InputFrame& frame : frames) walk.Push(frame);
    // Starts at 1 to leave one scripted frame over: of the 114 frames, 113 run here and the last
    // runs after the capture has been requested.
    for (size_t i = 1; i < frames.size(); ++i) loop->RunFrame();
    desktop->CaptureNextFrame();
    loop->RunFrame();
    // A capture that did not happen becomes an empty image, which the width check below catches
    // before any comparison with the reference.
    const engine::Image frame = desktop->Captured().value_or(engine::Image());
    ASSERT_EQ(frame.width, GetParam().width);
    EXPECT_EQ(screen->Get<FocusFixtureScreen>()->clicks, focustest::WalkClicks());
    engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name("focus-walk"), kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FocusScreenshotTest, kSizes, SizeName);

}  // namespace
