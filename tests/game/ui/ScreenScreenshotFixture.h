#pragma once
// A screen as the desktop backend draws it on SDL's offscreen driver at one of the two sizes,
// through a screen camera and a list camera as the shell's, compared with its picture in
// references/ after two seconds of frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
#include "tests/game/ui/UiScreenshotSizes.h"

class ScreenScreenshotTest : public ::testing::TestWithParam<uishot::ScreenSizeCase> {
protected:
    static constexpr int kListLayer = 6;

    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(1));
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, uishot::kFrame);
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::FrameDrawing::Instance();
        RegisterScreens();
        uishot::AddScreenCamera();
        listCamera = engine::Scene::CreateObject("CameraLayer2")->Add<engine::Camera>();
        listCamera->SetDepth(1.0f);
        listCamera->SetClear(engine::ClearMode::DepthOnly);
        listCamera->SetLayerMask(1u << kListLayer);
        GameData::SaveSettingTutorials(false);
    }
    void TearDown() override {
        loop.reset();
        desktop.reset();
        engine::Clock::SetSource(nullptr);
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    // Shows the screen of the template (with the list camera when it takes one) and compares the
    // frame after two seconds with the reference of that name.
    void ExpectScreen(const std::string& name, const char* templatePath, bool takesListCamera) {
        engine::Object* screen = engine::Templates::Instantiate(templatePath);
        ASSERT_NE(screen, nullptr);
        UIShowArguments arguments;
        if (takesListCamera) arguments.renderCamera = listCamera;
        screen->Get<UIScreen>()->Show(arguments);
        for (int i = 0; i < 59; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, uishot::kReferences, uishot::kOutput, GetParam().Name(name),
                                                uishot::kTolerance);
    }

    TempStore store;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
    engine::Camera* listCamera = nullptr;
};
