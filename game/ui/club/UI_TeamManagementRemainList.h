#pragma once
// Team Management's remaining players: one row per player outside the squad, drawn through the
// screen's camera and scrolled by dragging while the screen's buttons are on. Its rows are never
// culled and take no taps of the list's own. What a row shows comes with Team Management.

#include "game/ui/framework/TopToDownList.h"

class UI_TeamManagementRemainList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_TeamManagementRemainItem";

    UI_TeamManagementRemainList() : TopToDownList({.gate = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int players);
    void Show(engine::Camera* renderCamera, int players);
};
