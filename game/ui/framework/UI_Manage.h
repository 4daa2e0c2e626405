#pragma once
// The screen manager: the one place through which every screen and overlay is shown, hidden,
// switched on and off, and through which a scene is left. A request names a screen to hide and
// one to show (either may be UMM_NULL); a message acts on the screen's creator, or on one of the
// five objects the manager holds itself (the curtain, the menu background, the prompt dialog, the
// money display and the exit dialog), or leaves the scene through "GameLoading".
//
// - (X, 0): X is hidden at once. (0, Y): Y is shown and switched on at once.
// - (X, Y): X is switched off at once and the curtain fades in; at its midpoint X is hidden and Y
//   shown switched off (HideAndLoadUI); when the curtain is gone Y is switched on (EnableShowUI).
//   Both steps act on the pair current at that moment, so a request of a later frame replaces a
//   pending one. A second (X, Y) in the frame that started a change waits, and starts when that
//   change ends. Without a curtain the change happens at once.
// - A show message may carry something to the screen it shows (ScreenMessageContent), handed to
//   the screen's Show whenever the show happens.
//
// A single instance that survives scene loads; a later one removes itself. At its first frame
// it loads "GameLoading".

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/framework/ScreenMessageContent.h"
#include "game/ui/framework/UI_Manage_Message.h"

namespace engine {
class Object;
}
class UI_GameLoading;

enum class UsingUILevel : int { Low = 0, High = 1 };

class UI_Manage : public engine::Component {
public:
    static constexpr std::string_view kLoadingScene = "GameLoading";

    // The registered screen manager, or null.
    static UI_Manage* GetInstance() { return instance; }

    // Which version of the club and country chooser to show (set by the quality tier).
    static inline UsingUILevel uiUsingUILevel = UsingUILevel::Low;

    void HandleMessage(UI_Manage_Message HideUI, UI_Manage_Message ShowUI, const ScreenMessageContent& content = {});
    // One pass of a show message: showing (true) or switching on (false).
    void EnableOrShowing(UI_Manage_Message ShowUI, bool isShowing, const ScreenMessageContent& content = {});
    // One pass of a hide message: hiding (true) or switching off (false).
    void DisableOrHideUI(UI_Manage_Message HideUI, bool isHiding);
    // The curtain's midpoint and its end.
    void HideAndLoadUI();
    void EnableShowUI();

    // The names of the screens showing now, in the order of the creators.
    std::vector<std::string> ShowingScreens() const;

    UI_Manage_Message CurrentHideMsg = UI_Manage_Message::UMM_NULL;
    UI_Manage_Message CurrentShowMsg = UI_Manage_Message::UMM_NULL;
    // What CurrentShowMsg carries to its screen.
    ScreenMessageContent CurrentShowContent;
    // Every request of the run, in order.
    std::vector<std::pair<UI_Manage_Message, UI_Manage_Message>> requests;

    // The objects the manager shows and hides itself; set in the scene, any may be missing.
    UI_GameLoading* uiGameLoading = nullptr;
    engine::Object* uiBackground = nullptr;
    engine::Object* uiGameWindow = nullptr;
    engine::Object* uiGameMoneyShow = nullptr;
    engine::Object* ui_ExitTheGame = nullptr;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    // Switches the old screen off and starts the change behind the curtain, or carries it out at
    // once without one.
    void StartChange(UI_Manage_Message HideUI, UI_Manage_Message ShowUI, const ScreenMessageContent& content);
    void LeaveScene();

    static inline UI_Manage* instance = nullptr;
    // The frame whose request started the running change, and the changes asked for in it since.
    int changeFrame = -1;
    struct Change {
        UI_Manage_Message hide, show;
        ScreenMessageContent content;
    };
    std::deque<Change> waitingChanges;
};
