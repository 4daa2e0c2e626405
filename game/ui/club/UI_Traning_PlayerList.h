#pragma once
// Training's player list: the 18 squad players and the club's other players, drawn through the
// list's own camera (renderCam, from the template) and scrolled by dragging while the screen's
// buttons are on; a press, a drag along the list and a release still on the same row's button
// runs the row's action. The row the previous touch armed (after a tap, the chosen player) arms
// nothing. What a row shows and choosing does come with Training.

#include "game/ui/framework/TopToDownList.h"

class UI_Traning_PlayerList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_Training_PlayerItem";

    UI_Traning_PlayerList() : TopToDownList({.gate = true, .taps = Taps::Own, .skipsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int players);
    void Show(int players);

    // Set on the template.
    engine::Camera* renderCam = nullptr;
};
