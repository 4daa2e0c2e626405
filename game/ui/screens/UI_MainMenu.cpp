#include "game/ui/screens/UI_MainMenu.h"

#include "engine/input/Input.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"

void UI_MainMenu::OnCreated() {
    UIScreenPattern::OnCreated();
    inputs = {{[this] { return LeagueChosen(); }, [this] { PlayLeagueMatch(); }}};
}

void UI_MainMenu::OnFirstFrame() { AndroidZandorInteract::BeginLaunchWait(); }

void UI_MainMenu::OnFrame() {
    if (AndroidZandorInteract::isWaittingLaunch) {
        AndroidZandorInteract::StepLaunchWait();
        return;
    }
    UIScreenPattern::OnFrame();
}

bool UI_MainMenu::LeagueChosen() const {
    if (AndroidZandorInteract::IsTVModeGame) {
        const engine::Input& input = engine::Input::Main();
        return input.KeyPressed(kTvLeagueKey) || input.JoystickButtonPressed(kTvLeagueButton);
    }
    return bt_League != nullptr && ScreenElements::Tapped(*bt_League);
}

void UI_MainMenu::PlayLeagueMatch() {
    GameData::SaveCurrentSelectWhichGameMode(GM_Club);
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    if (UI_Manage* screens = UI_Manage::GetInstance())
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIMainMenu, UI_Manage_Message::UMM_Loading_GameLoadingScene);
}
