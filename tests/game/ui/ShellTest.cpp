// The scene-surviving single instances of the shell: the screen manager and the host bridge.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/host/Host.h"
#include "engine/host/TestHost.h"
#include "game/data/GameData.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/data/TempStore.h"

namespace {

using M = UI_Manage_Message;

// This fixture has no main loop, so no frame ever runs: the tests see only what Add() and direct
// calls do at once.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() { engine::Host::Install(&host); }
    ~ShellTest() override {
        // The scene's objects go while the host is still installed, then the pointer is cleared
        // before the `host` member dies. The two TV flags are static and would outlast the test.
        engine::Scene::DestroyAll();
        engine::Host::Install(nullptr);
        GameData::IsTVModeGame = nullptr;
        AndroidZandorInteract::IsTVModeGame = false;
    }

    TempStore store;
    engine::TestHost host;
};

TEST_F(ShellTest, ALaterScreenManagerRemovesItselfAndTheFirstStaysRegistered) {
    UI_Manage* first = engine::Scene::CreateObject("UI_Manage")->Add<UI_Manage>();
    engine::Object* secondObject = engine::Scene::CreateObject("UI_Manage");
    // Add() returns null because the second manager takes itself off during the call. Its object
    // stays, as checked below, unlike that of a second host bridge, which is destroyed whole.
    EXPECT_EQ(secondObject->Add<UI_Manage>(), nullptr);
    EXPECT_EQ(UI_Manage::GetInstance(), first);
    EXPECT_TRUE(first->Owner().SurvivesSceneLoads());
    EXPECT_FALSE(secondObject->IsDestroyed());

    UI_PlayingUI_Creator* hud = engine::Scene::CreateObject("HUD")->Add<UI_PlayingUI_Creator>();
    // The first argument is the message to hide and the second the one to show; UMM_NULL fills the
    // half that is not wanted.
    first->HandleMessage(M::UMM_NULL, M::UMM_Show_UIPlaying);
    EXPECT_TRUE(hud->IsShowing());
    first->HandleMessage(M::UMM_Hide_UIPlaying, M::UMM_NULL);
    EXPECT_FALSE(hud->IsShowing());
    // One request is recorded per call, also when one half is UMM_NULL.
    EXPECT_EQ(first->requests.size(), 2u);
    EXPECT_EQ(first->CurrentHideMsg, M::UMM_Hide_UIPlaying);
}

TEST_F(ShellTest, TheHostBridgeAsksForTheTvFlagAndTheTutorialsReadOffOnATvBox) {
    // Set before the bridge is added, because it asks the host during Add(): the flag is checked
    // with no frame in between.
    host.Answers().tvMode = true;
    AndroidZandorInteract* bridge = engine::Scene::CreateObject("AndroidZandorInteract")->Add<AndroidZandorInteract>();
    EXPECT_EQ(AndroidZandorInteract::GetInstance(), bridge);
    EXPECT_TRUE(AndroidZandorInteract::IsTVModeGame);
    // The saved value is true, yet the read gives false: the TV flag overrides the setting when it
    // is read.
    GameData::SaveSettingTutorials(true);
    EXPECT_FALSE(GameData::ReadSettingTutorials());

    // A second bridge goes with its object, but reads the flag again.
    host.Answers().tvMode = false;
    engine::Object* second = engine::Scene::CreateObject("AndroidZandorInteract");
    second->Add<AndroidZandorInteract>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(AndroidZandorInteract::GetInstance(), bridge);
    EXPECT_FALSE(AndroidZandorInteract::IsTVModeGame);

    AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::match_pk, 4);
    // The event match_pk reaches the host as 18, with the value 4 passed on unchanged.
    EXPECT_EQ(host.Calls().back(), (engine::HostCall{"SendAnalyticsEvent", {18, 4}}));
    host.Answers().hasActivity = false;
    // Drops the call recorded above, so that the count of 0 speaks only for the touch made without
    // an activity.
    host.ClearCalls();
    AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::match_pk, 4);
    EXPECT_EQ(host.Count("SendAnalyticsEvent"), 0);
}

}  // namespace
