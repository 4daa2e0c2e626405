#include "game/ui/screens/MatchScreens.h"

#include "engine/render/TemplateFields.h"
#include "engine/render/TemplateFiles.h"
#include "engine/render/TextLabel.h"
#include "game/ui/screens/UI_DoubleTouch.h"
#include "game/ui/screens/UI_GameOver.h"
#include "game/ui/screens/UI_GamePause.h"
#include "game/ui/screens/UI_GameStart.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_PlayingUI.h"

namespace {

using engine::ComponentTypes;
using engine::TemplateFields::Field;

void ServeTemplateFiles() {
    static const int resolver = engine::TemplateFiles::InstallDefault();
    (void)resolver;
}

}  // namespace

void RegisterMatchScreens() {
    ServeTemplateFiles();
    ComponentTypes::Register<UI_DoubleTouch>("UI_DoubleTouch", {});
    ComponentTypes::Register<UI_PlayingUI>("UI_PlayingUI", {
        {"textScore", Field(&UI_PlayingUI::textScore)},
        {"addTimeBox", Field(&UI_PlayingUI::addTimeBox)},
        {"bt_Pause", Field(&UI_PlayingUI::bt_Pause)},
    });
    ComponentTypes::Register<UI_GamePause>("UI_GamePause", {});
    ComponentTypes::Register<UI_GameStart>("UI_GameStart", {});
    ComponentTypes::Register<UI_GameOver>("UI_GameOver", {});
}

void RegisterScreens() {
    RegisterMatchScreens();
    ComponentTypes::Register<UI_MainMenu>("UI_MainMenu", {{"bt_League", Field(&UI_MainMenu::bt_League)}});
}
