// The scenes around the match: the loading scene's launch count, first start, curtain, spinner
// and next scene; the menu scene's first screen; the match scene's start.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/match/pitch/FootballScene.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/GamePlayingUIControl.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UISceneAudioControl.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/framework/UI_GameLoading.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using M = UI_Manage_Message;
using Request = std::pair<M, M>;

// Loads the loading, menu and match scenes through the scene manager and checks what they store,
// which requests they send to the shell and which scene follows. Two statics steer the path,
// loadingWhichScene and uiFirstShow; they outlive a scene, so tests set them before the load. The
// launch is counted within LoadScene itself, while the curtain, the first screen and the next load
// wait for the first frame. Scene registrations are global, so a test that replaces one has to put
// the real scenes back.
int LaunchCount() { return GameData::ReadHasPlayedGameTimesForMoreGame(); }

// "UIScene" and "football" as empty scenes that count their loads.
class NextScenes {
public:
    NextScenes() {
        // The callbacks hold this object's address, so they must not stay registered after it is
        // destroyed.
        engine::SceneManager::Register(std::string(UISceneControl::SceneName), [this] { ++menus; });
        engine::SceneManager::Register(FootballScene::SceneName, [this] { ++matches; });
    }
    // Registers the real scenes again, which replaces both counting callbacks and also restores a
    // scene a test has unregistered.
    ~NextScenes() { ShellScenes::Register(); }

    int menus = 0;
    int matches = 0;
};

// A run of the program counts one launch however often it goes through "GameLoading"; the first
// start of an installation is made once.
TEST_F(ShellTest, TheLoadingSceneCountsOneLaunchPerRunAndMakesTheFirstStartOnce) {
    const NextScenes next;
    EXPECT_EQ(LaunchCount(), 0);
    engine::SceneManager::LoadScene(UI_Manage::kLoadingScene);
    EXPECT_EQ(LaunchCount(), 1);
    EXPECT_FALSE(GameData::ReadIsFirstTimeStartGame());
    EXPECT_EQ(GameData::ReadMySumCoins(), GameData::My_Sum_Coins_Default_Value);
    EXPECT_GT(GameData::ReadPlayersSumNumber(), 0);

    // An amount of the test's own: a repeated first start would put the default back over it.
    GameData::SaveMySumCoins(123);
    engine::SceneManager::LoadScene(UI_Manage::kLoadingScene);
    EXPECT_EQ(LaunchCount(), 1);
    // Begins a new run on the same store: the coins stay, but the run's launch counts again.
    StartNewRun();
    engine::SceneManager::LoadScene(UI_Manage::kLoadingScene);
    EXPECT_EQ(LaunchCount(), 2);
    EXPECT_EQ(GameData::ReadMySumCoins(), 123) << "a second launch makes no first start";
}

class LoadingSceneTest : public ShellTest {
protected:
    // The long frame of 0.2 s lets a single frame exceed one spinner step. The first start is
    // marked as made, so these tests see only the loading itself.
    LoadingSceneTest() : ShellTest(0.2f) { GameData::SaveIsFirstTimeStartGame(false); }

    // Usable only while the loading scene is up: once the next scene has replaced it there is no
    // component to find, and the dereference would be of null.
    GameLoadingControl& Control() { return *engine::Scene::FindComponent<GameLoadingControl>(); }
};

// At its first frame the curtain shows at once, the spinner goes to the lower right corner and
// the next scene starts loading; each frame the spinner turns at most one step of -45 radians,
// and the time beyond a step is carried.
TEST_F(LoadingSceneTest, ShowsTheCurtainTurnsTheSpinnerAndLoadsTheNextScene) {
    UI_Manage& screens = Launch();
    // Must come before NextScenes, whose counting scenes would otherwise be replaced by the real
    // ones.
    ShellScenes::Register();
    NextScenes next;
    engine::SceneManager::LoadScene(UI_Manage::kLoadingScene);
    engine::Object& spinner = *engine::Scene::Find("LoadingSpiraling");
    // Taken before the first frame, since the turn is checked relative to it.
    const engine::Quaternion before = spinner.GetTransform().Rotation();
    Frames(1);
    EXPECT_EQ(screens.requests.back(), (Request{M::UMM_NULL, M::UMM_Show_GameLoadingDirectly}));
    EXPECT_FLOAT_EQ(screens.uiGameLoading->LoadingBackground->Tint().a, 0.5f);
    const engine::Vector3 onScreen =
        engine::Scene::Find("LoadingRenderCamera")->Get<engine::Camera>()->WorldToViewport(spinner.GetTransform().Position());
    // Viewport coordinates run from 0 to 1 with the origin at the lower left, so 0.934 and 0.09
    // are close to the right and bottom edges.
    EXPECT_NEAR(onScreen.x, 0.934f, 1e-4f);
    EXPECT_NEAR(onScreen.y, 0.09f, 1e-4f);
    // One step uses up 0.07 of the 0.2 s. The remaining 0.13 would be enough for another step, but
    // it is carried to the next frame.
    EXPECT_NEAR(Control().currentTime, 0.13f, 1e-5f);
    // AngleAxis takes degrees, so the -45 radians become about -2578.3, which is seven full turns
    // and a further -58.3 degrees.
    const engine::Quaternion step =
        engine::Quaternion::AngleAxis(-45.0f * 180.0f / std::numbers::pi_v<float>, engine::Vector3::forward());
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(spinner.GetTransform().Rotation(), before * step)), 1.0f, 1e-5f);
    ASSERT_TRUE(Control().async);
    EXPECT_EQ(Control().async->SceneName(), UISceneControl::SceneName);
    Frames(engine::SceneManager::kAsyncLoadFrames);
    EXPECT_EQ(next.menus, 1);
    EXPECT_EQ(next.matches, 0);
}

TEST_F(LoadingSceneTest, LoadsTheMatchForLoadingPlaying) {
    NextScenes next;
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    engine::SceneManager::LoadScene(UI_Manage::kLoadingScene);
    // One frame for the control to start the load, then the frames the asynchronous load takes.
    Frames(1 + engine::SceneManager::kAsyncLoadFrames);
    EXPECT_EQ(next.matches, 1);
    EXPECT_EQ(GameLoadingControl::loadingWhichScene, LoadGameScene::Loading_Playing) << "kept for the run";
}

TEST_F(LoadingSceneTest, AMatchSceneThatCannotBeLoadedIsLoggedAndTheMainMenuFollows) {
    NextScenes next;
    // Unregistered after NextScenes has registered both names, so only the match is missing and
    // the menu can still be counted.
    engine::SceneManager::Unregister(FootballScene::SceneName);
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    // Set to something other than the main menu, so that the fallback's change is visible.
    UISceneControl::uiFirstShow = UISceneFirstShow::UI_Club;
    engine::SceneManager::LoadScene(UI_Manage::kLoadingScene);
    const engine::LogCapture log;
    // No frames are added for the fallback: the menu has to begin loading in the same frame in
    // which the match fails.
    Frames(1 + engine::SceneManager::kAsyncLoadFrames);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the scene \"football\" cannot be loaded"));
    EXPECT_EQ(next.menus, 1);
    EXPECT_EQ(GameLoadingControl::loadingWhichScene, LoadGameScene::Loading_UI);
    EXPECT_EQ(UISceneControl::uiFirstShow, UISceneFirstShow::UI_MainMenu);
}

struct FirstShowCase {
    // A plain int, so that a case can hold a value such as 7 for which no screen exists.
    int firstShow;
    WorldCupProgress stage;
    M screen;  // UMM_NULL for none
};

class MenuSceneTest : public ShellTest, public ::testing::WithParamInterface<FirstShowCase> {
protected:
    MenuSceneTest() {
        // Gives the menu music a clip to play; the check on IsPlaying needs one.
        engine::AudioClip music{"MenuMusic", 8000, std::vector<float>(800, 0.1f)};
        engine::AudioSystem::Main().Clips().Add(music);
    }
};

// The menu scene plays the music, shows the background and the first screen uiFirstShow names,
// and fades the curtain out; a value that names no screen opens none.
TEST_P(MenuSceneTest, OpensTheFirstScreenBehindTheBackground) {
    const FirstShowCase& c = GetParam();
    UI_Manage& screens = Launch();
    // The stage decides only for value 2: Progress_32 opens the group stage and Progress_16 the
    // view of all groups.
    GameData::SaveWorldCupCountryCurrentProgress(c.stage);
    UISceneControl::uiFirstShow = static_cast<UISceneFirstShow>(c.firstShow);
    UI_SelectTeams::shouldRangeNumber = false;  // as the grid leaves it
    engine::SceneManager::LoadScene(UISceneControl::SceneName);
    // Drops the requests made up to the load, because the whole list is compared below.
    screens.requests.clear();
    Frames(1);
    // The order counts: background, then the screen if there is one, then the curtain's fade, so
    // the menu is in place before it is uncovered. For value 7 just the first and last remain.
    std::vector<Request> expected{{M::UMM_NULL, M::UMM_Show_GameBackGround}};
    if (c.screen != M::UMM_NULL) expected.push_back({M::UMM_NULL, c.screen});
    expected.push_back({M::UMM_Hide_GameLoadingSlowly, M::UMM_NULL});
    EXPECT_EQ(screens.requests, expected);
    EXPECT_TRUE(screens.uiBackground->ActiveSelf());
    EXPECT_TRUE(UISceneAudioControl::GetInstance()->MenuMusic->IsPlaying());
    // The flag was false before the load, so true shows that the menu scene set it, and it may do
    // so for the team selection alone.
    EXPECT_EQ(UI_SelectTeams::shouldRangeNumber, c.screen == M::UMM_Show_SelectTeams);
    EXPECT_EQ(static_cast<int>(UISceneControl::uiFirstShow), c.firstShow) << "kept for the run";
}

INSTANTIATE_TEST_SUITE_P(FirstScreens, MenuSceneTest,
                         ::testing::Values(FirstShowCase{0, Progress_32, M::UMM_Show_UIMainMenu},
                                           FirstShowCase{1, Progress_32, M::UMM_Show_UICareer},
                                           FirstShowCase{2, Progress_32, M::UMM_Show_GroupStage},
                                           FirstShowCase{2, Progress_16, M::UMM_Show_GroupStageAll},
                                           FirstShowCase{3, Progress_32, M::UMM_Show_SelectTeams},
                                           FirstShowCase{4, Progress_32, M::UMM_Show_Club_HintsShouldTraning},
                                           FirstShowCase{7, Progress_32, M::UMM_NULL}),
                         [](const auto& info) {
                             // Test names must be unique within a suite. Value 2 appears twice, so
                             // the stage is added, giving uiFirstShow2InTheGroups and
                             // uiFirstShow2InTheKnockouts.
                             return "uiFirstShow" + std::to_string(info.param.firstShow) +
                                    (info.param.stage == Progress_32 ? "InTheGroups" : "InTheKnockouts");
                         });

TEST_F(ShellTest, AMatchSceneWithoutAMatchIsLoggedAndLeftForTheMainMenu) {
    UI_Manage& screens = Launch();
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    UISceneControl::uiFirstShow = UISceneFirstShow::UI_Club;
    // A match scene holding only its start control, with no pitch or teams for it to find.
    engine::SceneManager::Register(FootballScene::SceneName,
                                   [] { engine::Scene::CreateObject("Start")->Add<GamePlayingUIControl>(); });
    engine::SceneManager::LoadScene(FootballScene::SceneName);
    const engine::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no match was built"));
    EXPECT_EQ(screens.requests.back(), (Request{M::UMM_NULL, M::UMM_Loading_GameLoadingScene}));
    // One load from the launch and one from leaving the failed match.
    EXPECT_EQ(loadingSceneLoads, 2);
    EXPECT_EQ(GameLoadingControl::loadingWhichScene, LoadGameScene::Loading_UI);
    EXPECT_EQ(UISceneControl::uiFirstShow, UISceneFirstShow::UI_MainMenu);
    // There is no NextScenes here to restore the registration, so it is done by hand. The checks
    // above are all EXPECTs, so a failure still reaches this line; an ASSERT would return before
    // it.
    ShellScenes::Register();
}

}  // namespace
