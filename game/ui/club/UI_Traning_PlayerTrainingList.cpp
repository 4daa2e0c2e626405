#include "game/ui/club/UI_Traning_PlayerTrainingList.h"

TopToDownIteamPara UI_Traning_PlayerTrainingList::Layout(engine::Camera* renderCamera, int kinds) {
    return TopToDownIteamPara::Column({0.028f, 0.143f, 0.297f, 0.649f}, kinds, renderCamera, {0.0f, 0.827f},
                                      -0.18f, 3.0f);
}

void UI_Traning_PlayerTrainingList::Show(engine::Camera* renderCamera, int kinds) {
    TakeLayout(Layout(renderCamera, kinds));
    CreateItems(kItemTemplate, kinds);
    PlaceInColumn();
}
