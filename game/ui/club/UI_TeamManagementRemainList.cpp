#include "game/ui/club/UI_TeamManagementRemainList.h"

TopToDownIteamPara UI_TeamManagementRemainList::Layout(engine::Camera* renderCamera, int players) {
    return TopToDownIteamPara::Column({0.575f, 0.14f, 0.389f, 0.669f}, players, renderCamera, {0.0f, 0.876f},
                                      -0.118f, 3.0f);
}

void UI_TeamManagementRemainList::Show(engine::Camera* renderCamera, int players) {
    TakeLayout(Layout(renderCamera, players));
    CreateItems(kItemTemplate, players);
    for (TopToDownListItem* row : items)
        if (row != nullptr) row->culling = false;
    PlaceInColumn();
}
