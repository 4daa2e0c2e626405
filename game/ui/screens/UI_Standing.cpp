/*
 * Wires the table screen: its one input leads back to the career screen, and Fill passes the
 * camera on to the list, which loads and fills the rows.
 */
#include "game/ui/screens/UI_Standing.h"

#include "game/ui/screens/UI_StandingItemList.h"
#include "game/ui/screens/UI_Standing_IJC.h"

using M = UI_Manage_Message;

void UI_Standing::OnCreated() {
    CompetitionScreen::OnCreated();
    inputs = {ScreenButtons::Leads(bt_Back, M::UMM_Hide_UIStanding, M::UMM_Show_UICareer, true)};
}

InputJoystickController* UI_Standing::Controller() const { return uiStandingIJC; }

void UI_Standing::Fill(const UIShowArguments& arguments) {
    if (uiStandingItemList != nullptr) uiStandingItemList->Show(arguments.renderCamera);
}
