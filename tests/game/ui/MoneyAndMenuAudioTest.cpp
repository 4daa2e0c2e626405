// The money display as the shell builds it from its template, and the menu scene's sounds over
// the game's synthesised clips.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/GUIProgressControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UISceneAudioControl.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/framework/UI_Manage.h"
#include "tests/game/ui/ShellFixture.h"
#include "tools/sound-synth/GameSounds.h"

namespace {

using M = UI_Manage_Message;

// Checks the money display and the menu sounds against a launched shell. The display is driven by
// messages to UI_Manage and reads its balances from GameData, while the audio tests enter the menu
// scene and read the state of the sources on UISceneAudioControl. Settings that matter at the
// start of a scene are saved before EnterMenus, and the volume and sound effect settings are then
// changed on the live instance. The last test leaves the menus again to see the instance go.
TEST_F(ShellTest, TheMoneyDisplayShowsTheBalancesAndKeepsThemUpToDate) {
    UI_Manage& screens = Launch();
    UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(screens.uiGameMoneyShow, &money->Owner());
    EXPECT_TRUE(money->Owner().ActiveSelf());
    // The display's own object is active from the launch on, but its parts stay inactive until the
    // show message.
    EXPECT_FALSE(money->bt_MoneyAdd->Owner().ActiveSelf()) << "hidden until shown";
    GameData::SaveMySumCoins(1234);
    GameData::SaveMySumPoints(56);
    // A scale other than 0 is planted so that the later check for 0 proves that showing the
    // display resets it.
    money->AddCoins->GetTransform().SetLocalScale({0.1f, 0.1f, 1.0f});
    // The first argument carries what to hide and the second what to show; UMM_NULL fills the side
    // that is not used.
    screens.HandleMessage(M::UMM_NULL, M::UMM_Show_GameMoney);
    EXPECT_TRUE(money->bt_MoneyAdd->Owner().ActiveSelf());
    EXPECT_EQ(money->textMoney->Text(), "1234");
    EXPECT_EQ(money->textPoint->Text(), "56");
    EXPECT_EQ(money->AddCoins->GetTransform().LocalScale().x, 0.0f) << "the '+' is sized by its inset";
    EXPECT_EQ(money->bt_PointAdd->buttonState, ButtonState::Normal);

    GameData::SaveMySumCoins(1500);
    // The display is already shown, so the new balance is brought in by this call and not by a
    // second show message.
    money->UpdateCoins();
    EXPECT_EQ(money->textMoney->Text(), "1500");

    money->HideAddTexture();
    // Hiding the '+' marks also disables the money button, so it can no longer be pressed while
    // the balance stays on view.
    EXPECT_FALSE(money->AddCoins->ActiveSelf());
    EXPECT_FALSE(money->AddPoints->ActiveSelf());
    EXPECT_EQ(money->bt_MoneyAdd->buttonState, ButtonState::Disable);
    screens.HandleMessage(M::UMM_Hide_GameMoney, M::UMM_NULL);
    EXPECT_FALSE(money->textMoney->Owner().ActiveSelf());
}

class MenuAudioTest : public ShellTest {
protected:
    void SetUp() override {
        // A static local runs the registration once per process, however many tests use the
        // fixture, and before the first Launch.
        static const int registered = soundsynth::RegisterGameSounds(engine::AudioSystem::Main().Clips());
        (void)registered;
        Launch();
    }
    UISceneAudioControl& EnterMenus() {
        engine::SceneManager::LoadScene(UISceneControl::SceneName);
        // The frame after the load lets the scene come up, so the instance is there to be
        // returned.
        Frames(1);
        return *UISceneAudioControl::GetInstance();
    }
};

TEST_F(MenuAudioTest, TheMusicFollowsItsSetting) {
    GameData::SaveSettingMenuMusic(0);
    UISceneAudioControl& audio = EnterMenus();
    // A fatal check, because the lines below read through the pointer.
    ASSERT_NE(audio.MenuMusic, nullptr);
    EXPECT_TRUE(audio.MenuMusic->Loop());
    EXPECT_FALSE(audio.MenuMusic->IsPlaying()) << "silent at 0";
    audio.SetMusicVolume(30);
    EXPECT_TRUE(audio.MenuMusic->IsPlaying());
    // The setting is in percent: 30 gives a volume of 0.3. At 0 the source is stopped as well as
    // turned down.
    EXPECT_FLOAT_EQ(audio.MenuMusic->Volume(), 0.3f);
    audio.SetMusicVolume(0);
    EXPECT_FALSE(audio.MenuMusic->IsPlaying());
    EXPECT_EQ(audio.MenuMusic->Volume(), 0.0f);
}

// The volume bar of the menus sets the music as it stores the setting.
TEST_F(MenuAudioTest, TheVolumeBarSetsTheMusicInTheMenus) {
    GameData::SaveSettingMenuMusic(0);
    UISceneAudioControl& audio = EnterMenus();
    // The bar is given no link to the audio control; it has to find the running instance by
    // itself.
    GUIProgressControl* bar = engine::Scene::CreateObject("Bar")->Add<GUIProgressControl>();
    bar->Show(0.0f);
    bar->AddProgress(0.4f);
    EXPECT_TRUE(audio.MenuMusic->IsPlaying());
    EXPECT_FLOAT_EQ(audio.MenuMusic->Volume(), 0.4f);
}

TEST_F(MenuAudioTest, TheButtonClicksNeedTheSoundEffects) {
    UISceneAudioControl& audio = EnterMenus();
    for (engine::AudioSource* click : {audio.Button_Menu, audio.Button_Back, audio.Button_Pay, audio.Button_AddCapacity}) {
        ASSERT_NE(click, nullptr);
        ASSERT_NE(click->Clip(), nullptr);
    }
    // The same instance is used with the setting off and then on, so the setting must be read at
    // each play and not once at the start.
    GameData::SaveSettingSFX(false);
    audio.PlaySound(AudioType::Button_Back);
    EXPECT_FALSE(audio.Button_Back->IsPlaying());
    GameData::SaveSettingSFX(true);
    audio.PlaySound(AudioType::Button_Back);
    EXPECT_TRUE(audio.Button_Back->IsPlaying());
    audio.PlaySound(AudioType::Whistle_Long);  // not a menu sound: nothing
}

// Leaving the menus leaves no instance behind; a button pressed afterwards plays nothing.
TEST_F(MenuAudioTest, TheInstanceGoesWithTheMenuScene) {
    EnterMenus();
    // Set before the load, as it tells the loading scene where to go.
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    engine::SceneManager::LoadScene(std::string(UI_Manage::kLoadingScene));
    Frames(1);
    EXPECT_EQ(UISceneAudioControl::GetInstance(), nullptr);
    // Back to the menus' value, so the button looks for the menu sounds while their instance is
    // null. The test passes if PlayAudio simply returns.
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    MyButton* button = engine::Scene::CreateObject("bt_Back")->Add<MyButton>();
    button->buttonSound = ButtonSound::Button_Back;
    button->PlayAudio();
}

}  // namespace
