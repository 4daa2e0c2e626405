// The options: the music arrows' taps and holds, the defaults, the resets' prompts, what a match
// lets the screen change, and where Back returns; and the help screen's return to the pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GUIOnOffExchange.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_Help.h"
#include "game/ui/screens/UI_Options.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

class OptionsTest : public MenuTest {
protected:
    // Both values are static and would reach the next test, where a leftover match state would
    // lock most of the controls.
    void TearDown() override {
        GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
        AndroidZandorInteract::IsTVModeGame = false;
        MenuTest::TearDown();
    }
    // The caller decides which controls act and where Back leads, so it is set before the screen
    // opens. Clearing the requests leaves only those a test's own taps cause.
    UI_Options& Open(WhichCallMe caller) {
        UI_Options::whichCallMe = caller;
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_Options);
        Frames(2);
        screens->requests.clear();
        return *UI_Options::GetInstance();
    }
    // Hides the screen by message and not through Back, so no request to show the opener is made
    // between two cases.
    void Close() {
        screens->HandleMessage(M::UMM_Hide_Options, M::UMM_NULL);
        Frames(2);
    }
};

struct MusicCase {
    const char* name;
    bool right;
    float seconds;  // 0: a tap
    std::vector<int> volumes;  // the stored volume it may leave
};

// From 0: a tap gives 10; 1.0 s held gives 0.15 × 0.3 of the bar and the release no tap (4);
// 3.0 s held gives 0.15 × 1.3 + 0.4 × 1.0 (59, or 60 where a frame crosses a boundary late).
TEST_F(OptionsTest, TheMusicArrowsTapByATenthAndHoldAtTheirTwoRates) {
    // The figures above imply that a hold does nothing for its first 0.7 s, moves slowly until 2.0
    // s and fast from there on. At 1.0 s that makes 0.15 × 0.3 = 0.045 of the bar, stored as 4; at
    // 3.0 s it makes 0.195 + 0.4 = 0.595, stored as 59.
    const MusicCase cases[] = {
        {"tap", true, 0.0f, {10}},
        {"1.0 s hold", true, 1.0f, {4}},
        {"3.0 s hold", true, 3.0f, {59, 60}},
        {"tap down at 0", false, 0.0f, {0}},
    };
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 0 makes the stored volume equal to the gain, and lets the left arrow show
        // that it stops at the lower end.
        GameData::SaveSettingMenuMusic(0);
        UI_Options& options = Open(WhichCallMe::UI_MainMenu);
        MyButton* arrow = c.right ? options.bt_MusicRight : options.bt_MusicLeft;
        if (c.seconds == 0.0f)
            Tap(arrow);
        else
            Hold(arrow, c.seconds);
        const int volume = GameData::ReadSettingMenuMusic();
        EXPECT_NE(std::find(c.volumes.begin(), c.volumes.end(), volume), c.volumes.end()) << volume;
        // The release has to stop the timing and set it back to zero, or the next hold would begin
        // in the middle, perhaps already at the fast rate.
        EXPECT_FALSE(options.startCalTime);
        EXPECT_EQ(options.MusicRightTouchTime, 0.0f) << "the next hold starts its own timing";
        Close();
    }
    // A tap adds 10, so 95 would become 105 without the upper limit.
    GameData::SaveSettingMenuMusic(95);
    Tap(Open(WhichCallMe::UI_MainMenu).bt_MusicRight);
    EXPECT_EQ(GameData::ReadSettingMenuMusic(), 100) << "kept within the bar";
}

TEST_F(OptionsTest, DefaultRestoresEverySettingAndTheScreenShowsThem) {
    // Each setting is moved off its default first, so that one the button forgets is noticed: the
    // half length goes from 4 back to 0, the music from 80 to 50, the difficulty from 0 to 2.
    GameData::SaveSettingSystemHalfLength(4);
    GameData::SaveSettingTutorials(false);
    GameData::SaveSettingMenuMusic(80);
    GameData::SaveSettingSFX(false);
    GameData::SaveSettingRADAR(false);
    GameData::SaveSettingDifficultyLevel(0);
    GameData::SaveSettingFloatingDPad(true);
    UI_Options& options = Open(WhichCallMe::UI_MainMenu);
    EXPECT_FALSE(options.SFX->IsOn());
    Tap(options.bt_Default);
    EXPECT_EQ(GameData::ReadSettingSystemHalfLength(), 0);
    EXPECT_TRUE(GameData::ReadSettingTutorials());
    EXPECT_EQ(GameData::ReadSettingMenuMusic(), 50);
    EXPECT_TRUE(GameData::ReadSettingSFX());
    EXPECT_TRUE(GameData::ReadSettingRADAR());
    EXPECT_EQ(GameData::ReadSettingDifficultyLevel(), 2);
    EXPECT_FALSE(GameData::ReadSettingFloatingDPad());
    // The switches were drawn from the old values when the screen opened, so they must be
    // refreshed along with the store.
    EXPECT_TRUE(options.SFX->IsOn());
    EXPECT_TRUE(options.tutorials->IsOn());
}

struct ControlCase {
    const char* name;
    std::function<MyButton*(UI_Options&)> button;
    // Switches are returned as int too, so that one comparison serves numbers and booleans alike.
    std::function<int()> setting;
    bool usableInAMatch;
};

// Each control stores its setting at once; in a match only the music and the two switches act,
// the others drop their clicks.
TEST_F(OptionsTest, InAMatchOnlyTheMusicAndTheTwoSwitchesAct) {
    const ControlCase cases[] = {
        {"half length right", [](UI_Options& o) { return o.bt_HalfLenthRight; }, [] { return GameData::ReadSettingSystemHalfLength(); }, false},
        {"half length left", [](UI_Options& o) { return o.bt_HalfLenthLeft; }, [] { return GameData::ReadSettingSystemHalfLength(); }, false},
        {"tutorials", [](UI_Options& o) { return o.bt_Tutorials; }, [] { return int{GameData::ReadSettingTutorials()}; }, false},
        {"sound effects", [](UI_Options& o) { return o.bt_SFX; }, [] { return int{GameData::ReadSettingSFX()}; }, true},
        {"radar", [](UI_Options& o) { return o.bt_RADAR; }, [] { return int{GameData::ReadSettingRADAR()}; }, true},
        {"music", [](UI_Options& o) { return o.bt_MusicLeft; }, [] { return GameData::ReadSettingMenuMusic(); }, true},
    };
    for (const bool inAMatch : {false, true}) {
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inAMatch ? " in a match" : " in the menus"));
            // The settings are reset for each control so that no earlier tap counts. A half length
            // of 3 then leaves both arrows a step to make.
            GameData::ResetSettings();
            GameData::SaveSettingSystemHalfLength(3);
            GameLoadingControl::loadingWhichScene = inAMatch ? LoadGameScene::Loading_Playing : LoadGameScene::Loading_UI;
            UI_Options& options = Open(inAMatch ? WhichCallMe::UI_GamePase : WhichCallMe::UI_MainMenu);
            // Read after opening, so that only the tap can account for a difference.
            const int before = c.setting();
            Tap(c.button(options));
            // In the menus each control must change its setting. In a match the change must come
            // exactly when the control is marked usable, so a locked one that acts fails just as a
            // usable one that does not.
            EXPECT_EQ(c.setting() != before, !inAMatch || c.usableInAMatch);
            // The click must be used up even where it is ignored; left standing, it could act
            // later.
            EXPECT_FALSE(c.button(options)->isClick);
            Close();
        }
    }
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    UI_Options& options = Open(WhichCallMe::UI_GamePase);
    Tap(options.btResetLeague);
    Tap(options.bt_Default);
    EXPECT_TRUE(screens->requests.empty()) << "no prompt in a match";
    // The 3 was stored by the last round of the loop. Default would have made it 0, so its tap was
    // dropped too.
    EXPECT_EQ(GameData::ReadSettingSystemHalfLength(), 3);
}

TEST_F(OptionsTest, TheResetsAskThePromptOverTheOptions) {
    const std::pair<GameWindowType, std::function<MyButton*(UI_Options&)>> cases[] = {
        {GameWindowType::Delete_Club, [](UI_Options& o) { return o.btResetLeague; }},
        {GameWindowType::Delete_Country, [](UI_Options& o) { return o.btResetCup; }},
    };
    for (const auto& [kind, button] : cases) {
        UI_Options& options = Open(WhichCallMe::UI_MainMenu);
        Tap(button(options));
        EXPECT_EQ(UI_GameWindow::gameWindowType, kind);
        // The request hides nothing: the prompt comes up over the options, which stay open but
        // stop taking clicks until it is answered.
        EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_NULL, M::UMM_Show_GameWindow}}));
        EXPECT_FALSE(options.bt_Enable);
        // The prompt goes first, then the options, so that the second case starts without a window
        // on top.
        screens->HandleMessage(M::UMM_Hide_GameWindow, M::UMM_NULL);
        Close();
    }
}

// Back returns to whoever opened the screen; from the pause screen the covers stay over the
// controls a match cannot use and, on a TV box, their focus lists are off.
TEST_F(OptionsTest, BackReturnsToTheOpenerAndThePauseKeepsTheCoversAndOffLists) {
    UI_Options& menu = Open(WhichCallMe::UI_MainMenu);
    for (const engine::ScreenTexture* cover : menu.textureCoverBack) EXPECT_FALSE(cover->Owner().ActiveSelf());
    Tap(menu.bt_Back);
    EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Options, M::UMM_Show_UIMainMenu}}));
    // Back has asked for the main menu. It is given time to appear and is then hidden, so that it
    // does not stand beside the screen opened next.
    Frames(100);
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_NULL);

    // Device and match state are both set before opening, because the covers and the focus lists
    // are arranged for them as the screen comes up.
    AndroidZandorInteract::IsTVModeGame = true;
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    UI_Options& pause = Open(WhichCallMe::UI_GamePase);
    for (const engine::ScreenTexture* cover : pause.textureCoverBack) EXPECT_TRUE(cover->Owner().ActiveSelf());
    const InputJoystickButtonContainerList* lists = pause.uiOptionsIJC->IJBCL;
    ASSERT_EQ(lists->buttonLists.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // Lists 0, 1, 5 and 6 belong to controls a match locks. The remote can still reach 2, 3, 4
        // and 7.
        const bool inert = i == 0 || i == 1 || i == 5 || i == 6;
        EXPECT_EQ(lists->buttonLists[static_cast<std::size_t>(i)]->Enable, !inert) << "list " << i;
    }
    PressBack();
    // From the pause, Back asks for three things in a fixed order: the background goes, the
    // options go, and only then the pause screen shows. Comparing whole vectors also rules out an
    // extra request.
    EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_GameBackGround, M::UMM_NULL},
                                                       {M::UMM_Hide_Options, M::UMM_NULL},
                                                       {M::UMM_NULL, M::UMM_Show_GamePause}}));
}

TEST_F(OptionsTest, HelpShowsThePageOfTheDeviceAndReturnsToThePause) {
    for (const bool tv : {false, true}) {
        // Set before the screen is shown, since it chooses the page for the device then. Exactly
        // one of the two pages may be active.
        AndroidZandorInteract::IsTVModeGame = tv;
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_Help);
        Frames(2);
        screens->requests.clear();
        UI_Help& help = *UI_Help::GetInstance();
        EXPECT_EQ(help.objectPhone->ActiveSelf(), !tv);
        EXPECT_EQ(help.objectTV->ActiveSelf(), tv);
        // A TV box leaves by the Back key and a phone by the button on the page. Both ways must
        // ask for the same two steps in the same order.
        if (tv)
            PressBack();
        else
            Tap(help.bt_Help);
        EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Help, M::UMM_NULL}, {M::UMM_NULL, M::UMM_Show_GamePause}}));
    }
}

}  // namespace
