#pragma once
// The menu scene "UIScene". At its first frame it plays the menu music, shows the menu background
// and the first screen uiFirstShow names, and fades the curtain out. An out-of-range first screen
// opens none; the music, the background and the fade still happen.

#include <string_view>

#include "engine/core/Component.h"

enum class UISceneFirstShow : int {
    UI_MainMenu = 0,
    UI_Club = 1,
    UI_Country = 2,
    UI_QuickPlay = 3,
    UI_ClubHintTraningPlayer = 4,
};

class UISceneControl : public engine::Component {
public:
    static constexpr std::string_view SceneName = "UIScene";

    // Set by the coins screen before a match is left; kept for the run.
    static inline UISceneFirstShow uiFirstShow = UISceneFirstShow::UI_MainMenu;

protected:
    void OnFirstFrame() override;
};
