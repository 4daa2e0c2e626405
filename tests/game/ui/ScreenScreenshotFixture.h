#pragma once
// What the screens' screenshot tests share: the offscreen desktop backend at the parameter's
// size with a counting clock, the registered screens, the interface's cameras (the scrolled
// lists' "CameraLayer2" among them), tutorials off; Draw shows a screen from its template, lets the
// test act on it, runs 59 frames and compares the 60th with its reference, checking its layout
// as drawn (LayoutCheck) by the desktop's font.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Image.h"
#include "game/data/GameData.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/MatchScreens.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace uishot {

class ScreenScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(1));
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::FrameDrawing::Instance();
        RegisterScreens();
        listCamera = AddInterfaceCameras().lists;
        GameData::SaveSettingTutorials(false);
    }
    void TearDown() override {
        loop.reset();
        desktop.reset();
        engine::Clock::SetSource(nullptr);
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    void Draw(const char* name, const char* templatePath, const UIShowArguments& arguments,
              const std::function<void(engine::Object&)>& afterShow = {}) {
        engine::Object* screen = engine::Templates::Instantiate(templatePath);
        ASSERT_NE(screen, nullptr);
        screen->Get<UIScreen>()->Show(arguments);
        if (afterShow) afterShow(*screen);
        for (int i = 0; i < 59; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(name), kTolerance);
        EXPECT_TRUE(layoutcheck::ReadsRight(name));
    }

    TempStore store;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
    engine::Camera* listCamera = nullptr;
};

}  // namespace uishot
