// The team choosers as the desktop backend draws them, on SDL's offscreen driver, against the
// pictures in references/: the low club chooser (also on a 640 x 360 screen), the high country
// chooser with its kits, the all-teams grid, the quick-play selection and the kit screen of a
// friendly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Image.h"
#include "game/data/GameData.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using namespace uishot;
using Kind = ChooseClubOrConutry;

constexpr int kListLayer = 6;

struct Shot {
    const char* name;
    const char* templatePath;
    Kind kind = Kind::ChooseClubOrCountry_ChooseClub;
    std::function<void()> store = [] {};
};

class ChooserScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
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
        GameData::SaveShouldShowHintsAtChooseChountry(false);
        UI_ChooseClubOrCountryList::CurrentShowNumber = 6;
        UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber = 6;
        engine::Random::Platform().Reseed(5);
    }
    void TearDown() override {
        loop.reset();
        desktop.reset();
        engine::Clock::SetSource(nullptr);
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    void Expect(const Shot& shot) {
        shot.store();
        engine::Object* screen = engine::Templates::Instantiate(shot.templatePath);
        ASSERT_NE(screen, nullptr);
        UIShowArguments arguments;
        arguments.chooserKind = shot.kind;
        arguments.renderCamera = listCamera;
        screen->Get<UIScreen>()->Show(arguments);
        for (int i = 0; i < 59; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(shot.name), kTolerance);
    }

    TempStore store;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
    engine::Camera* listCamera = nullptr;
};

const Shot kLowClubChooser{"chooser-club-low", "UIPrefab/UI_ChooseClubOrCountry"};

TEST_P(ChooserScreenshotTest, TheLowClubChooser) { Expect(kLowClubChooser); }

TEST_P(ChooserScreenshotTest, TheHighCountryChooser) {
    Expect({"chooser-country-high", "UIPrefab/UI_ChooseClubOrCountry_HighLevel", Kind::ChooseClubOrCountry_ChooseCountry});
}

TEST_P(ChooserScreenshotTest, TheAllClubsGrid) { Expect({"all-teams-grid", "UIPrefab/UI_ChooseClubOrCountryAll"}); }

TEST_P(ChooserScreenshotTest, TheQuickPlaySelection) {
    Expect({"quick-play-selection", "UIPrefab/UI_SelectTeams", Kind::ChooseClubOrCountry_ChooseClub, [] {
                UI_SelectTeams::shouldRangeNumber = false;
                UI_SelectTeams::leftTeamShowNumber = 4;
                UI_SelectTeams::rightTeamShowNumber = 21;
                GameData::SaveQuickPlayGameTime(3);
            }});
}

TEST_P(ChooserScreenshotTest, TheKitScreenOfAFriendly) {
    Expect({"kit-selection", "UIPrefab/UI_ChooseKits", Kind::ChooseClubOrCountry_ChooseClub, [] {
                GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
                GameData::SaveQuickPlayMyTeamNumber(4);
                GameData::SaveQucikPlayeOppsTeamNumber(21);
            }});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChooserScreenshotTest, kSizes, SizeName);

// The low chooser is the one a small screen gets.
class SmallScreenChooserScreenshotTest : public ChooserScreenshotTest {};

TEST_P(SmallScreenChooserScreenshotTest, TheLowClubChooser) { Expect(kLowClubChooser); }

INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenChooserScreenshotTest, ::testing::Values(ScreenSizeCase{640, 360}), SizeName);

}  // namespace
