// The widgets as the desktop backend draws them, on SDL's offscreen driver, compared with the
// pictures in references/: the buttons' looks, the pad's buttons, the switch, the bar and the
// money display on one gallery, and a tutorial hint over a button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Image.h"
#include "engine/render/TemplateFiles.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GUIOnOffExchange.h"
#include "game/ui/framework/GUIProgressControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/UI_DoubleTouch.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using engine::Image;
using engine::Object;

using namespace uishot;

template <class T>
T& Component(const char* element) {
    return *engine::Scene::Find(element)->Get<T>();
}

class WidgetScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() {
        engine::testing::OpenOffscreenVideo();
        static const int gallery = engine::TemplateFiles::Install(
            engine::ResourceFolders({FOOTBALL_GALLERY_DIR}), engine::TextureRegistry::Shared(),
            engine::MaterialRegistry::Shared(), "UIGallery/");
        (void)gallery;
    }
    void SetUp() override {
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::FrameDrawing::Instance();
        RegisterScreens();
        AddInterfaceCameras();
        gallery = engine::Templates::Instantiate("UIGallery/Widgets");
        ASSERT_NE(gallery, nullptr);
    }
    void TearDown() override {
        loop.reset();
        desktop.reset();
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    // Runs the frames and returns the last one as drawn.
    Image Frames(int frames) {
        for (int i = 1; i < frames; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        return desktop->Captured().value_or(Image());
    }
    void ExpectLooksAsItsReference(const Image& frame, const char* shot) {
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(std::string("widgets-") + shot), kTolerance);
    }

    // Buttons released, pressed and disabled; the pad's A released and B pressed; a switch on and
    // one off; the bar at 60 %; the money display with its balances.
    static void ArrangeGallery() {
        Component<MyButton>("Pressed").SetState(ButtonState::Actived);
        Component<MyButton>("Disabled").SetState(ButtonState::Disable);
        Component<GUIOnOffExchange>("SwitchOn").Show(true);
        Component<GUIOnOffExchange>("SwitchOff").Show(false);
        Component<GUIProgressControl>("Bar").Show(60.0f);
        UI_DoubleTouch* pad = engine::Templates::Instantiate("UIPrefab/UI_DoubleTouch")->Get<UI_DoubleTouch>();
        pad->btButtonB->SetState(ButtonState::Actived);
        GameData::SaveMySumCoins(12500);
        GameData::SaveMySumPoints(48);
        UI_GameMoneyShow* money = engine::Templates::Instantiate("UIPrefab/UI_GameMoneyShow")->Get<UI_GameMoneyShow>();
        money->Show({});
    }

    TempStore store;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
    Object* gallery = nullptr;
};

TEST_P(WidgetScreenshotTest, TheGalleryShowsEachWidgetsLooks) {
    ArrangeGallery();
    ExpectLooksAsItsReference(Frames(3), "gallery");
}

// Over the gallery, one area lit round the middle button, its frame, a straight arrow above it,
// two lines of text and the finger tapping.
TEST_P(WidgetScreenshotTest, ATutorialHintLightsOneArea) {
    UI_Tutorial_Parameter& hint = UI_Tutorial::uiTutorialParameter;
    hint = {};
    hint.CurrentShowMode = UITurialShowMode::ShowOneArea;
    hint.ShowingArea1LeftDownPosition = {0.33f, 0.53f};
    hint.ShowingArea1RightTopPosition = {0.67f, 0.71f};
    hint.textNumber = 7;
    hint.textPosition = {0.25f, 0.05f};
    hint.FingerShow = true;
    hint.FingerAnimationType = 1;
    hint.FingerPosition = {0.58f, 0.6f};
    hint.BlueFrameShow = true;
    hint.BlueFrameLeftDownPosition = hint.ShowingArea1LeftDownPosition;
    hint.BlueFrameRightTopPosition = hint.ShowingArea1RightTopPosition;
    hint.ArrowStraightShow = true;
    hint.ArrowStraightPosition = {0.5f, 0.72f};
    ArrangeGallery();
    engine::Templates::Instantiate("UIPrefab/UI_Tutorial")->Get<UI_Tutorial>()->Show({});
    ExpectLooksAsItsReference(Frames(10), "tutorial");
    hint = {};
}

INSTANTIATE_TEST_SUITE_P(Sizes, WidgetScreenshotTest, kSizes, SizeName);

}  // namespace
