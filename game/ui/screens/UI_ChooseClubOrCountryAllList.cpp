/*
 * Builds the grid for one use and passes a chosen cell's index to the owning screen. Show takes
 * the layout, creates the cells, gives each its team and then places them.
 */
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"

#include "game/ui/screens/UI_ChooseClubOrCountryAll.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllItem.h"

TopToDownIteamPara UI_ChooseClubOrCountryAllList::Layout(ChooseClubOrConutry chooseWhitch) {
    return {
        .camNormalizedViewPortRect = {0.02f, 0.13f, 0.96f, 0.74f},
        .ItemNumber = kTeams,
        .XItemNumber = kCellsPerLine,
        .chooseWhitch = chooseWhitch,
        .renderCamera = SceneCamera(kCameraObject),
        .XSpacing = 0.25f,
        .YSpacing = 0.47f,
        .MoveSpeed = 3.0f,
        .MaxY = 2.76f,
    };
}

void UI_ChooseClubOrCountryAllList::Show(ChooseClubOrConutry chooseWhitch) {
    TakeLayout(Layout(chooseWhitch));
    CreateItems(kItemTemplate, kTeams);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* cell = dynamic_cast<UI_ChooseClubOrCountryAllItem*>(items[static_cast<size_t>(i)]);
        // A skipped entry still uses up its index, so the cells after it keep their own team
        // numbers.
        if (cell == nullptr) continue;
        cell->uiChooseClubOrCountryAllList = this;
        cell->SetTeam(chooseWhitch, i);
    }
    PlaceInGrid(kCellsPerLine, true);
}

void UI_ChooseClubOrCountryAllList::RowAction(int index) {
    // The index doubles as the team number, because Show gave cell i team i.
    if (uiChooseClubOrCountryAll != nullptr) uiChooseClubOrCountryAll->Pick(index);
}
