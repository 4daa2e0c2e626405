/*
 * Reaches the menu through its interface; without a menu screen the call is not remembered.
 */
#include "game/ui/framework/UI_MainMenu_Creator.h"

void UI_MainMenu_Creator::DisableLimitedBuyButton() {
    if (UI_MainMenuBase* menu = ScreenAs<UI_MainMenuBase>()) menu->ShowLimitedTimeBuy(false);
}
