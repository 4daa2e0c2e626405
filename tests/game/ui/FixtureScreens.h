#pragma once
// Fixture templates at the 29 screens' paths: each instance carries a screen that writes every
// call it gets into a shared log, as "<screen>:<call>", e.g. "UI_Career:Show". The pad, the HUD,
// the main menu and Team Management take their creators' extra calls too.

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/framework/UIScreen.h"

namespace engine {
class Camera;
}

// What a fixture screen was last shown with.
struct ShownWith {
    const UIBase* creator = nullptr;
    ChooseClubOrConutry chooserKind = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;
    const engine::Camera* renderCamera = nullptr;
    ScreenMessageContent content;
};

// The fixture templates for the life of the object; the calls are logged from then on.
class FixtureScreens {
public:
    FixtureScreens();
    ~FixtureScreens();
    FixtureScreens(const FixtureScreens&) = delete;
    FixtureScreens& operator=(const FixtureScreens&) = delete;

    static std::vector<std::string>& Calls();
    // The calls logged since the last time they were taken, joined by spaces.
    static std::string TakeCalls();
    static ShownWith& LastShow();
};

// The 29 template paths, in the order of the screen manager's creators.
const std::vector<std::string_view>& ScreenTemplatePaths();
