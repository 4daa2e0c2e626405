/*
 * Counts the launch, covers the screen and starts an asynchronous load of the next scene, then
 * only turns a spinner. The choice of scene comes in through the static loadingWhichScene, which
 * must be set before the first frame because StartLoad reads it there. The load is held in async,
 * and a failed match load changes the static choice to the menus.
 */
#include "game/ui/framework/GameLoadingControl.h"

#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/data/FirstStart.h"
#include "game/data/GameData.h"
#include "game/data/ReadConfigure.h"
#include "game/match/pitch/FootballScene.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/framework/UI_Manage.h"

namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// Every value other than Loading_Playing leads to the menus.
std::string_view SceneOf(LoadGameScene scene) {
    return scene == LoadGameScene::Loading_Playing ? std::string_view(FootballScene::SceneName) : UISceneControl::SceneName;
}

}  // namespace

void GameLoadingControl::OnCreated() {
    if (FirstStartGameForMoreGame) {
        FirstStartGameForMoreGame = false;
        GameData::AddHasPlayedGameTimesForMoreGame(1);
    }
    ReadConfigure reader;
    FirstStart::RunIfFirstTime(reader);
}

void GameLoadingControl::OnFirstFrame() {
    if (UI_Manage* screens = UI_Manage::GetInstance())
        screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_GameLoadingDirectly);
    PlaceSpinner();
    StartLoad();
}

void GameLoadingControl::PlaceSpinner() {
    if (LoadingSpiraling == nullptr || LoadingRenderCamera == nullptr) return;
    engine::Transform& spinner = LoadingSpiraling->GetTransform();
    // The spinner's present z is passed on as the viewport depth, so only its place on the screen
    // is chosen here.
    spinner.SetPosition(
        LoadingRenderCamera->ViewportToWorld({kSpinnerViewportX, kSpinnerViewportY, spinner.Position().z}));
}

void GameLoadingControl::StartLoad() {
    const std::string_view scene = SceneOf(loadingWhichScene);
    async = engine::SceneManager::LoadSceneAsync(scene);
    if (async) return;
    engine::Log::Error("GameLoadingControl: the scene \"" + std::string(scene) + "\" cannot be loaded");
    // The menus are the last resort: without this return, a menu scene that cannot be loaded would
    // make StartLoad call itself endlessly.
    if (loadingWhichScene == LoadGameScene::Loading_UI) return;
    loadingWhichScene = LoadGameScene::Loading_UI;
    UISceneControl::uiFirstShow = UISceneFirstShow::UI_MainMenu;
    StartLoad();
}

void GameLoadingControl::OnFrame() {
    currentTime += engine::Time::Delta();
    if (currentTime < spiraling45AngleTime) return;
    // The remainder is kept and one step is made per frame: after a frame of 0.2 s, 0.13 s stay
    // and the next frame steps again.
    currentTime -= spiraling45AngleTime;
    // Rotate gets degrees: -45 × 57.2958 is about -2578.31, seven full turns and 58.31 degrees
    // more.
    if (LoadingSpiraling != nullptr)
        LoadingSpiraling->GetTransform().Rotate(engine::Vector3::forward(), kSpinStepRadians * kDegreesPerRadian);
}
