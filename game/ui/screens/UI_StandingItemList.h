#pragma once
// The league table's list: 32 rows drawn through the screen's camera and scrolled by dragging;
// the rows take no taps. What a row shows comes with the league table.

#include "game/ui/framework/TopToDownList.h"

class UI_StandingItemList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_StandingItem";
    static constexpr int kClubs = 32;

    UI_StandingItemList() : TopToDownList({}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    void Show(engine::Camera* renderCamera);
};
