/*
 * Has the list lay out and load its rounds again at each filling, so a result stored since the
 * last visit shows up.
 */
#include "game/ui/screens/UI_Fixture.h"

#include "game/ui/screens/UI_FixtureItemList.h"
#include "game/ui/screens/UI_Fixture_IJC.h"

using M = UI_Manage_Message;

void UI_Fixture::OnCreated() {
    CompetitionScreen::OnCreated();
    inputs = {ScreenButtons::Leads(bt_Back, M::UMM_Hide_Fixtures, M::UMM_Show_UICareer, true)};
}

InputJoystickController* UI_Fixture::Controller() const { return uiFixtureIJC; }

void UI_Fixture::Fill(const UIShowArguments&) {
    if (uiFixtureList != nullptr) uiFixtureList->Show();
}
