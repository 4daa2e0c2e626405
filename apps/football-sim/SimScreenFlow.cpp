/*
 * Works the match's screens by scripted touch: an element path is looked up among the live
 * objects, its button is checked, and a press and a release at its centre are queued as input
 * frames. PlayToTheEnd runs the frames itself and tries one tap before each, while TapResume only
 * queues and leaves the frames to its caller. Both hold back while queued input is pending, so a
 * tap is finished before the next is chosen.
 */
#include "apps/football-sim/SimScreenFlow.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputScript.h"
#include "game/data/GameData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_GameWindow.h"

namespace footballsim {

namespace {

// Frames the result screens may take, from the final whistle to the leave: the curtain, the
// button delays and each tap's frames with room to spare.
constexpr int kMostFramesToLeave = 2000;

// The element at "<object>/<child>/...", the first part a live object's name.
engine::Object* Element(std::string_view path) {
    // "UI_GamePause/objectHalfTime/bt_Resume_Rest" finds the object "UI_GamePause" and asks it for
    // "objectHalfTime/bt_Resume_Rest". Without a slash the whole path is the name, and the root
    // itself is the answer.
    const size_t slash = path.find('/');
    engine::Object* root = engine::Scene::Find(path.substr(0, slash));
    if (root == nullptr || slash == std::string_view::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

bool LeftTheMatch() { return engine::SceneManager::ActiveSceneName() == UI_Manage::kLoadingScene; }

}  // namespace

std::string PanelName(UI_GameOver_Show panel) {
    static const std::array<const char*, 6> names = {"none",        "club_ranking",     "club_golden",
                                                     "game_coins", "world_cup_golden", "world_cup_ranking"};
    // The names stand at the index of their enum value. A negative value becomes a huge size_t
    // here, so it ends at "none" like one past the end.
    const auto index = static_cast<size_t>(panel);
    return index < names.size() ? names[index] : "none";
}

bool SimScreenFlow::Tap(const char* path) {
    engine::Object* element = Element(path);
    if (element == nullptr || !element->IsActiveInHierarchy()) return false;
    const MyButton* button = element->Get<MyButton>();
    if (button == nullptr || button->buttonState != ButtonState::Normal) return false;
    const std::optional<engine::Rect> rect = ScreenElements::ScreenRect(*element);
    if (!rect) return false;
    // Press and release go into separate input frames, so Pending() stays above zero until both
    // are taken.
    input_.Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, rect->Center()));
    input_.Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, rect->Center()));
    return true;
}

bool SimScreenFlow::TapResume() { return input_.Pending() == 0 && Tap("UI_GamePause/objectHalfTime/bt_Resume_Rest"); }

bool SimScreenFlow::TapTheNextButton() {
    if (input_.Pending() != 0) return false;
    switch (UI_GameWindow::gameWindowType) {
        case GameWindowType::Rate:
            if (Tap("UI_GameWindow/objectButtonLeftAndRight/bt_Yes")) return true;
            break;
        case GameWindowType::FouledGameOver:
            if (Tap("UI_GameWindow/objectButtonMiddle/bt_Middle")) return true;
            break;
        default:
            break;
    }
    // Also reached when a prompt is up but its button takes no taps yet.
    return Tap("UI_GameOver_ShowCoins/bt_Exit") || Tap("UI_GameOver/objectNextButton/bt_Exit");
}

bool SimScreenFlow::PlayToTheEnd(SimEarnings& earnings) {
    PendingReward reward;
    for (int frame = 0; frame < kMostFramesToLeave && !LeftTheMatch(); ++frame) {
        // The reward stays pending from the result's frame until the reward screen credits it.
        if (const PendingReward pending = GameData::ReadPendingReward(); pending.kind != PendingRewardKind::None)
            reward = pending;
        // The result is ignored: a frame with nothing to tap is normal while a screen is still
        // opening.
        TapTheNextButton();
        loop_.RunFrame();
    }
    using S = UI_GameOver_ShowCoins;
    earnings = {S::earnedCoins, S::LastEarnedCoins, S::LastEarnedPoints, S::currentShowWindow, reward};
    // Asked again because the loop also ends when the frames run out, and the last one may have
    // left the match.
    if (LeftTheMatch()) return true;
    engine::Log::Error("football-sim: the result screens did not leave the match within " +
                       std::to_string(kMostFramesToLeave) + " frames");
    return false;
}

}  // namespace footballsim
