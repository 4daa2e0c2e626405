#pragma once
// The league table's list: 32 rows drawn through the screen's camera and scrolled by dragging;
// the rows take no taps. Shown, it loads the stored table and fills row i with the club at
// position i (rows that are not UI_StandingItem rows are only placed). The screen does not sort:
// the order is the one the competition rules stored.

#include "game/ui/framework/TopToDownList.h"

class UI_StandingItemList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_StandingItem";
    static constexpr int kClubs = 32;

    UI_StandingItemList() : TopToDownList({}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    void Show(engine::Camera* renderCamera);

private:
    void FillRows();
};
