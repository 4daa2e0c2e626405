#pragma once
// The screen manager: the one place through which screens are shown and hidden. A single instance
// that survives scene loads; a later one removes itself. For now it keeps every request and shows
// or hides the match's pad, HUD and pause screen through their creators, where they exist.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/framework/UI_Manage_Message.h"

enum class UsingUILevel : int { Low = 0, High = 1 };

class UI_Manage : public engine::Component {
public:
    // The registered screen manager, or null.
    static UI_Manage* GetInstance() { return instance; }

    // Which version of the club and country chooser to show (set by the quality tier).
    static inline UsingUILevel uiUsingUILevel = UsingUILevel::Low;

    void HandleMessage(UI_Manage_Message HideUI, UI_Manage_Message ShowUI);

    UI_Manage_Message CurrentHideMsg = UI_Manage_Message::UMM_NULL;
    UI_Manage_Message CurrentShowMsg = UI_Manage_Message::UMM_NULL;
    // Every request, in order.
    std::vector<std::pair<UI_Manage_Message, UI_Manage_Message>> requests;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline UI_Manage* instance = nullptr;
};
