#include "game/ui/club/UI_Traning_PlayerList.h"

TopToDownIteamPara UI_Traning_PlayerList::Layout(engine::Camera* renderCamera, int players) {
    return TopToDownIteamPara::Column({0.617f, 0.143f, 0.364f, 0.65f}, players, renderCamera, {0.0f, 0.875f},
                                      -0.122f, 2.0f);
}

void UI_Traning_PlayerList::Show(int players) {
    TakeLayout(Layout(renderCam, players));
    CreateItems(kItemTemplate, players);
    PlaceInColumn();
}
