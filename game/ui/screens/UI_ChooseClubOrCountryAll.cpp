/*
 * Runs the grid of all teams and routes its result by the use it was opened for. OnShow takes that
 * use from the arguments and hands it to the title and the list; a chosen cell comes back through
 * Pick, which stores the index and leaves by the same Return as the back button. Return relies on
 * chooseWitch still holding the value from OnShow, since it selects both the hide and the show
 * message.
 */
#include "game/ui/screens/UI_ChooseClubOrCountryAll.h"

#include "engine/core/Object.h"
#include "game/ui/screens/ClubOrCountryChooser.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll_IJC.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"
#include "game/ui/screens/UI_SelectTeams.h"

using M = UI_Manage_Message;
using Use = ChooseClubOrConutry;

void UI_ChooseClubOrCountryAll::OnCreated() {
    UIScreenPattern::OnCreated();
    inputs = {{[this] { return ScreenButtons::TakeClick(bt_Back) || ScreenButtons::BackKeyWentDown(); },
               [this] { Return(); }}};
}

void UI_ChooseClubOrCountryAll::OnShow(const UIShowArguments& arguments) {
    chooseWitch = arguments.chooserKind;
    ClubOrCountryChoice::ShowTitle(chooseWitch, objectTitleClub, objectTitleCountry);
    if (uiClubOrCountryItemList != nullptr) {
        // The list forwards a chosen cell through this pointer and drops the choice while it is
        // null.
        uiClubOrCountryItemList->uiChooseClubOrCountryAll = this;
        uiClubOrCountryItemList->Show(chooseWitch);
    }
    // The focus nodes are made from the list's cells, so the list has to be filled first.
    if (uiChooseClubOrCountryIJC != nullptr) uiChooseClubOrCountryIJC->ShowWithScreen();
}

void UI_ChooseClubOrCountryAll::OnFrame() {
    // While the buttons are off the focus controller stands still, but the base class's frame work
    // goes on.
    if (bt_Enable && uiChooseClubOrCountryIJC != nullptr) uiChooseClubOrCountryIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}

void UI_ChooseClubOrCountryAll::Pick(int i) {
    UI_ChooseClubOrCountryList::CurrentShowNumber = i;
    UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber = i;
    if (chooseWitch == Use::SelectTeam_SelectLeft) UI_SelectTeams::leftTeamShowNumber = i;
    if (chooseWitch == Use::SelectTeam_SelectRight) UI_SelectTeams::rightTeamShowNumber = i;
    Return();
}

void UI_ChooseClubOrCountryAll::Return() {
    switch (chooseWitch) {
        case Use::ChooseClubOrCountry_ChooseClub:
            ScreenButtons::Request(M::UMM_Hide_UIChooseClubAll, M::UMM_Show_UIChooseClub);
            break;
        case Use::ChooseClubOrCountry_ChooseCountry:
            ScreenButtons::Request(M::UMM_Hide_UIChooseCountryAll, M::UMM_Show_UIChooseCountry);
            break;
        case Use::SelectTeam_SelectLeft:
            // Cleared so that the selection keeps its pair, including a number Pick has just
            // stored.
            UI_SelectTeams::shouldRangeNumber = false;
            ScreenButtons::Request(M::UMM_Hide_UIChooseSelectLeftTeamAll, M::UMM_Show_SelectTeams);
            break;
        case Use::SelectTeam_SelectRight:
            UI_SelectTeams::shouldRangeNumber = false;
            ScreenButtons::Request(M::UMM_Hide_UIChooseSelectRightTeamAll, M::UMM_Show_SelectTeams);
            break;
    }
}
