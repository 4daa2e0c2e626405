/*
 * Runs the formation window from opening to closing. Show keeps the screen that opened it and
 * passes the window on to the tile list; Pick handles a chosen formation, OnFrame the Cancel
 * button and the back key. Both ways out call Hide and then BackToTheMainWindow, because Hide
 * itself leaves the focus alone.
 */
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"

#include <optional>

#include "engine/core/Object.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/MySquadRecord.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_IJC.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"

void UI_MySquad_ChooseSquad::Show(UI_MySquad* screen) {
    uiMySquad = screen;
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    if (uiMySquadList != nullptr) uiMySquadList->Show(RendCamera, this);
}

void UI_MySquad_ChooseSquad::Hide() {
    ScreenPattern::SetActiveWithChildren(Owner(), false);
    if (uiMySquad != nullptr) uiMySquad->EnableButtons();
}

void UI_MySquad_ChooseSquad::ShowParentSquad() {
    if (uiMySquad != nullptr) uiMySquad->ShowSquad();
}

void UI_MySquad_ChooseSquad::Pick(int formation) {
    std::optional<CountryTeamProperties> record = MySquadRecord::Read();
    // With no record to read nothing is stored, yet the window still closes.
    if (record) {
        record->teamSquad = formation;
        MySquadRecord::Store(*record);
    }
    Hide();
    ShowParentSquad();
    // Focus rows are built from the slots' screen positions, so they are sorted again only after
    // ShowSquad has redrawn the slots for the new formation.
    if (AndroidZandorInteract::IsTVModeGame && uiMySquad != nullptr && uiMySquad->uiMySquadIJC != nullptr)
        uiMySquad->uiMySquadIJC->ResortStartingNodesList();
    BackToTheMainWindow();
}

void UI_MySquad_ChooseSquad::OnFrame() {
    if (!Owner().IsActiveInHierarchy()) return;
    if (uiMySquad != nullptr && uiMySquad->uiMySquadIJC != nullptr) uiMySquad->uiMySquadIJC->UpdateWithScreen();
    if (ScreenButtons::TakeClick(bt_Cancel) || ScreenButtons::BackKeyWentDown()) {
        Hide();
        BackToTheMainWindow();
    }
}

void UI_MySquad_ChooseSquad::BackToTheMainWindow() {
    if (AndroidZandorInteract::IsTVModeGame && uiMySquad != nullptr && uiMySquad->uiMySquadIJC != nullptr)
        uiMySquad->uiMySquadIJC->SetCurrentShowWindow(false);
}
