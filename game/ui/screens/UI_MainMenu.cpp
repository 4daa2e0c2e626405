#include "game/ui/screens/UI_MainMenu.h"

#include "game/data/GameData.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/ScreenFocusControllers.h"

void UI_MainMenu::OnCreated() {
    UIScreenPattern::OnCreated();
    inputs = {{[this] { return LeagueChosen(); }, [this] { PlayLeagueMatch(); }}};
}

void UI_MainMenu::OnShow(const UIShowArguments&) {
    DisableButtons();
    if (uiMainMenuIJC != nullptr) uiMainMenuIJC->ShowWithScreen();
}

void UI_MainMenu::EnableButtons() {
    UIScreenPattern::EnableButtons();
    if (bt_League == nullptr) return;
    bt_League->isClick = false;
    bt_League->buttonState = ButtonState::Normal;
}

void UI_MainMenu::DisableButtons() {
    UIScreenPattern::DisableButtons();
    if (bt_League == nullptr) return;
    bt_League->isClick = false;
    bt_League->buttonState = ButtonState::Disable;
}

void UI_MainMenu::OnFirstFrame() { AndroidZandorInteract::BeginLaunchWait(); }

void UI_MainMenu::OnFrame() {
    if (AndroidZandorInteract::isWaittingLaunch) {
        AndroidZandorInteract::StepLaunchWait();
        return;
    }
    if (ShouldEnableButton) {
        EnableButtons();
        ShouldEnableButton = false;
    }
    if (bt_Enable && uiMainMenuIJC != nullptr) uiMainMenuIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}

bool UI_MainMenu::LeagueChosen() const {
    if (bt_League == nullptr || !bt_League->isClick) return false;
    bt_League->isClick = false;
    return true;
}

void UI_MainMenu::PlayLeagueMatch() {
    GameData::SaveCurrentSelectWhichGameMode(GM_Club);
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    if (UI_Manage* screens = UI_Manage::GetInstance())
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIMainMenu, UI_Manage_Message::UMM_Loading_GameLoadingScene);
}
