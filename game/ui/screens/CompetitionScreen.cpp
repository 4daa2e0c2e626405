#include "game/ui/screens/CompetitionScreen.h"

#include "engine/input/Input.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_Manage.h"

namespace ScreenButtons {

bool TakeClick(MyButton* button) {
    if (button == nullptr || !button->isClick) return false;
    button->isClick = false;
    return true;
}

bool BackKeyWentDown() { return engine::Input::Main().KeyPressed(engine::KeyCode::Escape); }

ScreenInput Leads(MyButton* const& button, UI_Manage_Message hide, UI_Manage_Message show, bool orBack) {
    return {[&button, orBack] { return TakeClick(button) || (orBack && BackKeyWentDown()); },
            [hide, show] { Request(hide, show); }};
}

void Request(UI_Manage_Message hide, UI_Manage_Message show) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(hide, show);
}

void SetStates(const std::vector<MyButton*>& buttons, bool enabled) {
    for (MyButton* button : buttons)
        if (button != nullptr) button->buttonState = enabled ? ButtonState::Normal : ButtonState::Disable;
}

}  // namespace ScreenButtons
