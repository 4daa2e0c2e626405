#include "game/ui/screens/UI_FixtureItemList.h"

#include <algorithm>

TopToDownIteamPara UI_FixtureItemList::Layout() {
    return {
        .camNormalizedViewPortRect = {0.02f, 0.13f, 0.96f, 0.74f},
        .ItemNumber = kRounds,
        .XItemNumber = kCellsPerLine,
        .renderCamera = SceneCamera(kCameraObject),
        .XSpacing = 0.25f,
        .YSpacing = kLineSpacing,
        .MoveSpeed = 3.0f,
        .MaxY = std::clamp(kLineSpacing * kLines - 1.0f, 0.001f, 1000.0f),
    };
}

void UI_FixtureItemList::Show() {
    TakeLayout(Layout());
    CreateItems(kItemTemplate, kRounds);
    PlaceInGrid(kCellsPerLine, true);
}
