/*
 * Maps each of the hint's three buttons to an action in the inputs table. The Store and Transfers
 * entries first set static fields of the target screen, then ask for this screen to be hidden and
 * that one shown.
 */
#include "game/ui/screens/UI_Club_HintsShouldTraning.h"

#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Transfers.h"
#include "game/ui/screens/ScreenFocusControllers.h"

using M = UI_Manage_Message;

void UI_Club_HintsShouldTraning::OnCreated() {
    CompetitionScreen::OnCreated();
    inputs = {
        ScreenButtons::Leads(bt_Cancel, M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_UICareer, true),
        {[this] { return ScreenButtons::TakeClick(bt_Store); },
         [] {
             // Set before the request, so that the Store finds its caller and its window already
             // chosen when it is shown.
             UI_Store::whichCall = WhichUIShowStore::UI_Career;
             UI_Store::currentWindow = StoreShowWhich::Training;
             ScreenButtons::Request(M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_Store);
         }},
        {[this] { return ScreenButtons::TakeClick(bt_Transfer); },
         [] {
             // The same order as for the Store: the caller first, then the change of screen.
             UI_Transfers::whitchCallMe = WhichCallTransfer::Career;
             ScreenButtons::Request(M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_Transfers);
         }},
    };
}

// The creator shows the screen without a Show of its own: the focus is built at the first frame.
void UI_Club_HintsShouldTraning::OnFirstFrame() {
    CompetitionScreen::OnFirstFrame();
    if (uiClubHintsShouldTrainingIJC != nullptr) uiClubHintsShouldTrainingIJC->ShowWithScreen();
}

InputJoystickController* UI_Club_HintsShouldTraning::Controller() const { return uiClubHintsShouldTrainingIJC; }
