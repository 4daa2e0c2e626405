#include "game/ui/screens/MatchScreens.h"

#include <array>
#include <string>

#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TemplateFiles.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/MyButtonForCalTime.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"
#include "game/ui/club/ClubListAndFocusTypes.h"
#include "game/ui/framework/WidgetTypes.h"
#include "game/ui/screens/CareerScreens.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/ScreenListAndFocusTypes.h"
#include "game/ui/screens/UI_DoubleTouch.h"
#include "game/ui/screens/UI_GameOver.h"
#include "game/ui/screens/UI_GamePause.h"
#include "game/ui/screens/UI_GameStart.h"
#include "game/ui/screens/UI_PlayingBack.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_PlayingUI.h"
#include "game/ui/screens/UI_Tutorial.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetter;
using engine::FieldSetters;
using engine::TemplateFields::Field;

void ServeTemplateFiles() {
    static const int resolver = engine::TemplateFiles::InstallDefault();
    (void)resolver;
}

// A setter of element `index` of an array field.
template <class T, class C, size_t N>
FieldSetter ElementOf(std::array<C*, N> T::*array, size_t index) {
    return [array, index](engine::Component& component, const nlohmann::json& j, const engine::TemplateContext& context) {
        auto* target = dynamic_cast<T*>(&component);
        C* value = nullptr;
        if (target == nullptr || !engine::TemplateFields::Reader<C*>::Read(j, value, context)) return false;
        (target->*array)[index] = value;
        return true;
    };
}

// The panels "guiTexture1" to "guiTexture7" and the lines "guiText1" to "guiText4".
FieldSetters TutorialFields() {
    FieldSetters fields = {
        {"objectTexts", Field(&UI_Tutorial::objectTexts)},
        {"objectArrowCurve", Field(&UI_Tutorial::objectArrowCurve)},
        {"objectArrowStraight", Field(&UI_Tutorial::objectArrowStraight)},
        {"objectBlueFrame", Field(&UI_Tutorial::objectBlueFrame)},
        {"guiTextureBlueFrame", Field(&UI_Tutorial::guiTextureBlueFrame)},
        {"objectCircle", Field(&UI_Tutorial::objectCircle)},
        {"objectFinger", Field(&UI_Tutorial::objectFinger)},
    };
    for (size_t i = 0; i < 7; ++i) fields.emplace("guiTexture" + std::to_string(i + 1), ElementOf(&UI_Tutorial::guiTextures, i));
    for (size_t i = 0; i < 4; ++i) fields.emplace("guiText" + std::to_string(i + 1), ElementOf(&UI_Tutorial::guiTexts, i));
    return fields;
}

}  // namespace

void RegisterMatchScreens() {
    ServeTemplateFiles();
    RegisterWidgetTypes();
    ComponentTypes::Register<UI_DoubleTouch>("UI_DoubleTouch", {
        {"btButtonA", Field(&UI_DoubleTouch::btButtonA)},
        {"btButtonB", Field(&UI_DoubleTouch::btButtonB)},
        {"rockBackHalfWidth", Field(&UI_DoubleTouch::rockBackHalfWidth)},
    });
    ComponentTypes::Register<UI_PlayingUI>("UI_PlayingUI", {
        {"textScore", Field(&UI_PlayingUI::textScore)},
        {"addTimeBox", Field(&UI_PlayingUI::addTimeBox)},
        {"bt_Pause", Field(&UI_PlayingUI::bt_Pause)},
    });
    ComponentTypes::Register<UI_GamePause>("UI_GamePause", {});
    ComponentTypes::Register<UI_GameStart>("UI_GameStart", {});
    ComponentTypes::Register<UI_GameOver>("UI_GameOver", {});
    ComponentTypes::Register<UI_PlayingBack>("UI_PlayingBack", {});
}

void RegisterScreens() {
    RegisterMatchScreens();
    RegisterScreenListAndFocusTypes();
    RegisterClubListAndFocusTypes();
    ComponentTypes::Register<UI_MainMenu>("UI_MainMenu", {
        {"bt_League", Field(&UI_MainMenu::bt_League)},
        {"uiMainMenuIJC", Field(&UI_MainMenu::uiMainMenuIJC)},
    });
    ComponentTypes::Register<UI_Tutorial>("UI_Tutorial", TutorialFields());
    RegisterCareerScreens();
}
