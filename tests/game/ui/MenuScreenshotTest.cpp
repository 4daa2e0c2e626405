// The front-end's screens as the desktop backend draws them, on SDL's offscreen driver, against
// the pictures in references/: the main menu with its offer and video buttons, the options, the
// exit dialog, the login award on day 3 of a streak and the offer with 7 h 3 min 9 s left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/host/Host.h"
#include "engine/host/TestHost.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextureRegistry.h"
#include "game/data/GameData.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/ReadAndSaveSystemTime.h"
#include "game/ui/screens/UI_ExitTheGame.h"
#include "game/ui/screens/UI_LimitedTimeBuy.h"
#include "game/ui/screens/UI_LoginAward.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_Options.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/SetClock.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using namespace uishot;

// Draws front-end screens on an offscreen backend and compares each captured frame with its
// reference picture, once for each size in kSizes. SetUp pins the clock to this moment, installs
// the test host and builds the loop on the backend. A test then stores its saved data, creates its
// screens from templates, shows them and calls ExpectLooksAsItsReference last. Saved values and
// host answers go in before the screens are created and shown. The clock source, the host and the
// screen size are process-wide, so TearDown puts them back.
const engine::DateTime kNow{2026, 3, 2, 10, 0, 0};

template <class T>
T* Instantiate(const char* path) {
    // A path that gives no object yields null. Otherwise T is asked of the root object itself.
    engine::Object* root = engine::Templates::Instantiate(path);
    return root != nullptr ? root->Get<T>() : nullptr;
}

class MenuScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        auto clock = std::make_unique<menutest::SetClock>();
        clock->ticks = kNow.ToTicks();
        engine::Clock::SetSource(std::move(clock));
        engine::Host::Install(&host);
        AndroidZandorInteract::isWaittingLaunch = false;
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        // A fatal failure here skips the test body but not TearDown, which copes because resetting
        // an empty pointer does nothing.
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::FrameDrawing::Instance();
        RegisterScreens();
        AddInterfaceCameras();
        // The menus stand over the menu background, as in the menu scene.
        engine::Object* background = engine::Scene::CreateObject("Background");
        background->SetLayer(kScreenLayer);
        background->GetTransform().SetLocalPosition({0.5f, 0.5f, 0.0f});
        background->Add<engine::ScreenTexture>()->SetTexture(engine::TextureRegistry::Shared().Load("UI/MainMenu/MenuBackground"));
    }
    void TearDown() override {
        // The loop was built on a reference to the backend, so it goes first.
        loop.reset();
        desktop.reset();
        engine::Clock::SetSource(nullptr);
        // The installed host is a member of this fixture and dies with it, so it is uninstalled
        // before that.
        engine::Host::Install(nullptr);
        AndroidZandorInteract::isWaittingLaunch = true;
        // The backend was opened at the case's own size; later tests in the same process count on
        // 800 × 480.
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    // After `frames` frames (the dialogs fade in over a quarter of a second).
    void ExpectLooksAsItsReference(const char* shot, int frames = 3) {
        // Runs one frame fewer than asked, because the captured frame is the last of the count: 3
        // means two plain frames and then the captured one.
        for (int i = 1; i < frames; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        // A missing capture becomes a default image, so the width comparison has something to work
        // on and no empty optional is read.
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(std::string("menu-") + shot),
                                                kTolerance);
    }

    TempStore store;
    engine::TestHost host;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
};

TEST_P(MenuScreenshotTest, TheMainMenu) {
    host.Answers().rewardedVideosOffered = true;
    host.Answers().rewardedVideoReady = true;
    GameData::SaveHasPlayedGameTimesForMoreGame(2);
    UI_MainMenu& menu = *Instantiate<UI_MainMenu>("UIPrefab/UI_MainMenu");
    menu.Show({});
    menu.ShowLimitedTimeBuy(true);
    ExpectLooksAsItsReference("main");
}

TEST_P(MenuScreenshotTest, TheOptions) {
    GameData::SaveSettingSystemHalfLength(2);
    GameData::SaveSettingTutorials(false);
    GameData::SaveSettingMenuMusic(70);
    // A static that names the calling screen, set before the options are created and shown.
    UI_Options::whichCallMe = WhichCallMe::UI_MainMenu;
    Instantiate<UI_Options>("UIPrefab/UI_Options")->Show({});
    ExpectLooksAsItsReference("options");
}

// The main menu is shown first so that the dialog stands over it. 20 frames instead of 3 carry the
// picture past the dialog's fade.
TEST_P(MenuScreenshotTest, TheExitDialog) {
    Instantiate<UI_MainMenu>("UIPrefab/UI_MainMenu")->Show({});
    Instantiate<UI_ExitTheGame>("UIPrefab/UI_ExitTheGame")->show();
    ExpectLooksAsItsReference("exit", 20);
}

TEST_P(MenuScreenshotTest, TheLoginAwardOnTheThirdDay) {
    // Yesterday as the last login with two days in a row stored makes today the third day of the
    // streak.
    GameData::SaveAwardLastLoginTime(UI_MainMenu::GetCurrentDayTime() - 1);
    GameData::SaveAwardHasContinuedLogin(2);
    Instantiate<UI_MainMenu>("UIPrefab/UI_MainMenu")->Show({});
    Instantiate<UI_LoginAward>("UIPrefab/UI_LoginAward")->Show({});
    ExpectLooksAsItsReference("login-award");
}

TEST_P(MenuScreenshotTest, TheOfferCountingDown) {
    // The offer runs 4 days, 345600 s, and 7:03:09 is 25389 s, so the first showing lies 320211 s
    // back, at 17:03:09 on 26 February. Four days after that is 17:03:09 on 2 March, which is
    // 7:03:09 after kNow.
    engine::DateTime firstShow = engine::DateTime::FromTicks(kNow.ToTicks() - (4 * 86400 - (7 * 3600 + 3 * 60 + 9)) *
                                                                              engine::Clock::kTicksPerSecond);
    ReadAndSaveSystemTime::SetSavedSystemTime(firstShow);
    Instantiate<UI_MainMenu>("UIPrefab/UI_MainMenu")->Show({});
    Instantiate<UI_LimitedTimeBuy>("UIPrefab/UI_LimitedTimeBuy")->Show({});
    ExpectLooksAsItsReference("offer");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshotTest, kSizes, SizeName);

}  // namespace
