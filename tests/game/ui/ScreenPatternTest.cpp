// The screen pattern's input, and the stand-in main menu built on it.
#include "game/ui/framework/UIScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFrame.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using M = UI_Manage_Message;

// A screen with two inputs, both given every frame: the first does what the test says.
class TwoButtons : public UIScreenPattern<TwoButtons> {
public:
    std::function<void()> first = [] {};
    int secondHandled = 0;

protected:
    void OnCreated() override {
        UIScreenPattern::OnCreated();
        inputs = {{[] { return true; }, [this] { first(); }}, {[] { return true; }, [this] { ++secondHandled; }}};
    }
};

// A screen whose input switched it off or hid it handles nothing more in that frame.
TEST_F(ShellTest, AScreenTestsItselfAgainBeforeEachInput) {
    TwoButtons* screen = engine::Scene::CreateObject("TwoButtons")->Add<TwoButtons>();
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1);
    screen->first = [screen] { screen->DisableButtons(); };
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1);
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1) << "switched off, it polls nothing";
    screen->EnableButtons();
    screen->first = [screen] { screen->Hide(); };
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1);
    EXPECT_FALSE(screen->IsShowing());
}

class MainMenuTest : public ShellTest {
protected:
    void SetUp() override {
        RegisterScreens();
        screens = &Launch();
        host.Answers() = engine::HostAnswers::WithoutActivity();
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIMainMenu);
        menu = UI_MainMenu::GetInstance();
        ASSERT_NE(menu, nullptr);
        Frames(1);  // the launch wait ends at once without an activity
        screens->requests.clear();
    }

    // The button clicks as the finger lifts; the menu reads the click in the next frame.
    void Tap(engine::Vector2 at) {
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
        Frames(3);
    }
    bool LeftForTheMatch() const {
        return !screens->requests.empty() &&
               screens->requests.front() == std::pair{M::UMM_Hide_UIMainMenu, M::UMM_Loading_GameLoadingScene} &&
               GameLoadingControl::loadingWhichScene == LoadGameScene::Loading_Playing;
    }

    UI_Manage* screens = nullptr;
    UI_MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, ATapOnTheLeagueButtonPlaysTheLeagueMatch) {
    EXPECT_FALSE(AndroidZandorInteract::isWaittingLaunch);
    EXPECT_EQ(host.Count("ShowInterstitial"), 1);
    GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
    Tap({20.0f, 20.0f});
    EXPECT_TRUE(screens->requests.empty()) << "a tap beside the button";
    Tap(ScreenElements::ScreenRect(menu->bt_League->Owner())->Center());
    EXPECT_TRUE(LeftForTheMatch());
    EXPECT_EQ(GameData::ReadCurrentSelectWhichGameMode(), GM_Club);
}

// On a TV box the menu's focus graph holds the League button, which the remote's A (the K key or
// the pad's first button) presses in the frame it goes down; elsewhere the graph is switched off.
TEST_F(MainMenuTest, OnATvBoxTheRemotesAPressesTheFocusedLeagueButton) {
    EXPECT_FALSE(menu->uiMainMenuIJC->Owner().ActiveSelf()) << "off on a touch screen";
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::K));
    Frames(1);
    EXPECT_TRUE(screens->requests.empty());

    AndroidZandorInteract::IsTVModeGame = true;
    for (const engine::InputFrame& press : {engine::InputFrame().HoldKey(engine::KeyCode::K),
                                            engine::InputFrame().HoldJoystickButton(0)}) {
        screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_NULL);
        Frames(1);
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIMainMenu);
        Frames(1);
        screens->requests.clear();
        backend.ScriptedInput().Push(press);
        Frames(1);
        EXPECT_TRUE(LeftForTheMatch());
    }
}

// The menu waits out the host's launch loading screen, taking no input until it is over.
TEST_F(ShellTest, TheMainMenuRunsTheLaunchWait) {
    RegisterScreens();
    UI_Manage& screens = Launch();
    host.Answers().runTimeSeconds = 4.0f;
    screens.HandleMessage(M::UMM_NULL, M::UMM_Show_UIMainMenu);
    const engine::Vector2 button = ScreenElements::ScreenRect(UI_MainMenu::GetInstance()->bt_League->Owner())->Center();
    const auto tap = [&] {
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, button));
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, button));
        Frames(3);
    };
    Frames(61);
    tap();
    EXPECT_TRUE(AndroidZandorInteract::isWaittingLaunch) << "1 s since the menu's first frame, not more";
    tap();
    EXPECT_FALSE(AndroidZandorInteract::isWaittingLaunch);
    EXPECT_EQ(host.Count("HideLaunchLoading"), 1);
    EXPECT_EQ(screens.requests.back(), (std::pair{M::UMM_NULL, M::UMM_Show_UIMainMenu})) << "no input meanwhile";
    tap();
    EXPECT_EQ(screens.requests.back(), (std::pair{M::UMM_Hide_UIMainMenu, M::UMM_Loading_GameLoadingScene}));
}

}  // namespace
