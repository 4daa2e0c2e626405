#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"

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
    PlaceInGrid(kCellsPerLine, true);
}
