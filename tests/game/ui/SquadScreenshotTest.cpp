// The squad screens as the desktop backend draws them, on SDL's offscreen driver, against the
// pictures in references/: My Squad with its bench, My Squad with the formation chooser open,
// and Team Management with its three lists.
#include <gtest/gtest.h>

#include <functional>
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
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/SquadFixture.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using namespace uishot;

constexpr int kListLayer = 6;

class SquadScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(1));
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::FrameDrawing::Instance();
        RegisterScreens();
        AddScreenCamera();
        listCamera = engine::Scene::CreateObject("CameraLayer2")->Add<engine::Camera>();
        listCamera->SetDepth(1.0f);
        listCamera->SetClear(engine::ClearMode::DepthOnly);
        listCamera->SetLayerMask(1u << kListLayer);
        GameData::SaveSettingTutorials(false);
        GameData::SaveMyClubTeamNumber(9);
        GameData::SaveTransferFreeRefreshLeftClubNumber(0);
        squadtest::StoreSquad(GM_Club);
    }
    void TearDown() override {
        loop.reset();
        desktop.reset();
        engine::Clock::SetSource(nullptr);
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    void Expect(const char* name, const char* templatePath, const std::function<void(engine::Object&)>& after = {}) {
        UI_MySquad::whichCallMe = WhichCallMe::UI_ChooseKits;
        engine::Object* screen = engine::Templates::Instantiate(templatePath);
        ASSERT_NE(screen, nullptr);
        UIShowArguments arguments;
        arguments.renderCamera = listCamera;
        screen->Get<UIScreen>()->Show(arguments);
        if (after) after(*screen);
        for (int i = 0; i < 59; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(name), kTolerance);
    }

    TempStore store;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
    engine::Camera* listCamera = nullptr;
};

TEST_P(SquadScreenshotTest, MySquad) { Expect("my-squad", "UIPrefab/UI_MySquad"); }

TEST_P(SquadScreenshotTest, MySquadWithTheFormationChooser) {
    Expect("my-squad-chooser", "UIPrefab/UI_MySquad", [](engine::Object& root) {
        UI_MySquad& screen = *root.Get<UI_MySquad>();
        screen.DisableButtons();
        screen.uiMySquadChooseSquad->Show(&screen);
    });
}

TEST_P(SquadScreenshotTest, TeamManagement) { Expect("team-management", "UIPrefab/UI_TeamManagement"); }

INSTANTIATE_TEST_SUITE_P(Sizes, SquadScreenshotTest, kSizes, SizeName);

}  // namespace
