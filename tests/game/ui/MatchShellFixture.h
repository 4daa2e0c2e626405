#pragma once
// A built match in the game's own shell: the launch scene's screen manager with every creator,
// the prompt and the money display, then the match scene as the game builds it (its "GameLoading"
// a stand-in that counts its loads). Buttons are tapped by their path with scripted touches.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputFrame.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/match/pitch/MatchFixture.h"

class MatchShellTest : public MatchTest {
protected:
    using M = UI_Manage_Message;

    void SetUp() override {
        AndroidZandorInteract::IsTVModeGame = false;
        host.Answers() = engine::HostAnswers::WithoutActivity();
        ShellScenes::Register();
        engine::SceneManager::Register(std::string(UI_Manage::kLoadingScene), [this] { ++loadingSceneLoads; });
        engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
        RunFrames(1);
        screens = UI_Manage::GetInstance();
        ASSERT_NE(screens, nullptr);
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        RunFrames(2);
    }
    void TearDown() override { engine::Time::SetScale(1.0f); }

    // The element at "<object>/<child>/...", the first part a live object's name.
    static engine::Object* Element(const std::string& path) {
        const size_t slash = path.find('/');
        engine::Object* root = engine::Scene::Find(path.substr(0, slash));
        if (root == nullptr || slash == std::string::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }
    // Whether the button at the path shows and takes taps.
    static bool Tappable(const std::string& path) {
        engine::Object* element = Element(path);
        const MyButton* button = element != nullptr ? element->Get<MyButton>() : nullptr;
        return button != nullptr && element->IsActiveInHierarchy() && button->buttonState == ButtonState::Normal;
    }
    // A finger down and up on the button, and the frames its screen takes to act on it; false
    // when the button does not show or is off.
    bool Tap(const std::string& path) {
        if (!Tappable(path)) return false;
        const engine::Vector2 at = ScreenElements::ScreenRect(*Element(path))->Center();
        backend->ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
        backend->ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
        RunFrames(4);
        return true;
    }
    void PressBack() {
        backend->ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::Escape));
        RunFrames(3);
    }
    GoalScoresController& Score() { return *pitch->m_dSoccerPitchData.m_pScoreController; }
    // The final whistle of a match played to its end at this score, as the pitch state GameOver
    // leaves it: the match frozen and the game-over screen asked for.
    void FinalWhistle(int userGoals, int opponentGoals) {
        Score().BlueTeamScores = userGoals;
        Score().RedTeamSocers = opponentGoals;
        engine::Time::SetScale(0.0f);
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameOver);
        RunFrames(2);
    }
    bool LeftForTheMenus() const {
        for (const auto& request : screens->requests)
            if (request == std::pair{M::UMM_Hide_GameCoins, M::UMM_Loading_GameLoadingScene}) return true;
        return false;
    }

    static constexpr const char* kNext = "UI_GameOver/objectNextButton/bt_Exit";
    static constexpr const char* kExit = "UI_GameOver_ShowCoins/bt_Exit";
    static constexpr const char* kPromptYes = "UI_GameWindow/objectButtonLeftAndRight/bt_Yes";
    static constexpr const char* kPromptNo = "UI_GameWindow/objectButtonLeftAndRight/bt_No";
    static constexpr const char* kPromptMiddle = "UI_GameWindow/objectButtonMiddle/bt_Middle";

    UI_Manage* screens = nullptr;
    SoccerPitch* pitch = nullptr;
    int loadingSceneLoads = 0;
};
