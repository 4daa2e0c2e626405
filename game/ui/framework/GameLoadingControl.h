#pragma once
// The loading scene "GameLoading", through which every scene change goes. When created it counts
// the launch (once per run of the program) and makes the first start of an installation when it
// is due. At its first frame it shows the curtain at once, puts the spinner in the lower right
// corner and starts loading the next scene, the menus or a match as loadingWhichScene says; the
// engine switches to it when it is loaded. Each frame the spinner turns a step every 0.07 s.
//
// A scene that cannot be loaded is logged and the menus are loaded instead, with the main menu.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Object;
class SceneLoad;
}  // namespace engine

enum class LoadGameScene : int { Loading_UI = 0, Loading_Playing = 1 };

class GameLoadingControl : public engine::Component {
public:
    // Set by whoever leaves a scene through "GameLoading"; kept for the run.
    static inline LoadGameScene loadingWhichScene = LoadGameScene::Loading_UI;
    // Cleared by the first loading scene of the run, so that each run counts one launch.
    static inline bool FirstStartGameForMoreGame = true;

    static constexpr float spiraling45AngleTime = 0.07f;
    // Each step turns the spinner about its own z axis by -45 radians (a visible turn of
    // 58.31 degrees the other way round).
    static constexpr float kSpinStepRadians = -45.0f;
    // Where the spinner stands on the camera's viewport.
    static constexpr float kSpinnerViewportX = 0.934f;
    static constexpr float kSpinnerViewportY = 0.09f;

    // Set in the scene.
    engine::Object* LoadingSpiraling = nullptr;
    engine::Camera* LoadingRenderCamera = nullptr;

    float currentTime = 0.0f;
    // The load in progress.
    std::shared_ptr<const engine::SceneLoad> async;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlaceSpinner();
    void StartLoad();
};
