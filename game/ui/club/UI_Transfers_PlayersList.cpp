#include "game/ui/club/UI_Transfers_PlayersList.h"

TopToDownIteamPara UI_Transfers_PlayersList::Layout(engine::Camera* renderCamera, int players) {
    return TopToDownIteamPara::Column({0.493f, 0.143f, 0.467f, 0.653f}, players, renderCamera, {0.0f, 0.872f},
                                      -0.124f, 3.0f);
}

void UI_Transfers_PlayersList::Show(engine::Camera* renderCamera, int players) {
    TakeLayout(Layout(renderCamera, players));
    CreateItems(kItemTemplate, players);
    PlaceInColumn();
    currentShowNumber = players;
}

void UI_Transfers_PlayersList::SetShowNumber(int shown) {
    currentShowNumber = shown;
    listItemPara.MaxY = TopToDownIteamPara::UpperLimit(listItemPara.StartPostion, listItemPara.YSpacing, shown);
}
