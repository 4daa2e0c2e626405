#include "game/ui/screens/UI_StandingItemList.h"

TopToDownIteamPara UI_StandingItemList::Layout(engine::Camera* renderCamera) {
    return {
        .camNormalizedViewPortRect = {0.023f, 0.13f, 0.956f, 0.65f},
        .ItemNumber = kClubs,
        .renderCamera = renderCamera,
        .YSpacing = -0.18f,
        .MoveSpeed = 3.0f,
        .MaxY = -0.82f + 0.18f * (kClubs - 1),
    };
}

void UI_StandingItemList::Show(engine::Camera* renderCamera) {
    TakeLayout(Layout(renderCamera));
    CreateItems(kItemTemplate, kClubs);
    PlaceInColumn();
}
