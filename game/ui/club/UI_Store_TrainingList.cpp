#include "game/ui/club/UI_Store_TrainingList.h"

TopToDownIteamPara UI_Store_TrainingList::Layout(engine::Camera* renderCamera) {
    return {
        .camNormalizedViewPortRect = {0.028f, 0.13f, 0.953f, 0.67f},
        .ItemNumber = kCards,
        .XItemNumber = 2,
        .renderCamera = renderCamera,
        .XSpacing = 0.52f,
        .YSpacing = -0.21f,
        .StartPostion = {0.0f, 0.83f},
        .MoveSpeed = 3.0f,
        .MaxY = 0.85f,
    };
}

void UI_Store_TrainingList::CreatTrainingList(engine::Camera* renderCamera) {
    TakeLayout(Layout(renderCamera));
    CreateItems(kItemTemplate, kCards);
    PlaceInGrid(listItemPara.XItemNumber, false);
}
