#pragma once
// The creator of the main menu. The limited-time offer takes its button off the menu through it.

#include "game/ui/framework/UI_ScreenCreator.h"

// What the main menu offers its creator.
class UI_MainMenuBase : public UIScreen {
public:
    virtual void ShowLimitedTimeBuy(bool show) = 0;

protected:
    ~UI_MainMenuBase() = default;
};

class UI_MainMenu_Creator : public UI_CreatorOf<UI_MainMenu_Creator> {
public:
    UI_MainMenu_Creator() : UI_CreatorOf({"UIPrefab/UI_MainMenu"}) {}

    // Hides the offer's button on the menu, if the menu exists.
    void DisableLimitedBuyButton();
};
