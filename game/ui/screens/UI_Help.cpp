/*
 * Shows one of two control pages and leads back to the pause screen. OnCreated ties the button and
 * the back key to one action, OnShow picks the page by the TV flag, and OnFrame keeps the focus
 * controller running while the buttons are enabled.
 */
#include "game/ui/screens/UI_Help.h"

#include "engine/core/Object.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/ScreenFocusControllers.h"

namespace {

using M = UI_Manage_Message;

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) ScreenPattern::SetActiveWithChildren(*object, active);
}

}  // namespace

// The base call handles the screen's own state; the button's state is set here in addition.
void UI_Help::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates({bt_Help}, true);
}

void UI_Help::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates({bt_Help}, false);
}

void UI_Help::OnCreated() {
    UIScreenPattern::OnCreated();
    inputs = {{[this] {
                   // The click is taken first, so a press of the button is consumed even if the
                   // back key went down too.
                   const bool clicked = ScreenButtons::TakeClick(bt_Help);
                   return clicked || ScreenButtons::BackKeyWentDown();
               },
               [] {
                   ScreenButtons::Request(M::UMM_Hide_Help, M::UMM_NULL);
                   ScreenButtons::Request(M::UMM_NULL, M::UMM_Show_GamePause);
               }}};
}

void UI_Help::OnShow(const UIShowArguments&) {
    const bool tv = AndroidZandorInteract::IsTVModeGame;
    if (uiHelpIJC != nullptr) uiHelpIJC->ShowWithScreen();
    // The two flags are opposites, so a repeated show also hides the page that does not apply.
    SetActive(objectPhone, !tv);
    SetActive(objectTV, tv);
}

void UI_Help::OnFrame() {
    if (bt_Enable && uiHelpIJC != nullptr) uiHelpIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}
