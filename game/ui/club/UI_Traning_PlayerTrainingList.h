#pragma once
// Training's owned cards: one row per kind of card owned, drawn through the Training creator's
// list camera and scrolled by dragging while the screen's buttons are on; a press, a drag along
// the list and a release still on the same row's button runs the row's action (in TV mode, a focus
// press on its button). What a row shows and using a card does come with Training.

#include "game/ui/framework/TopToDownList.h"

class UI_Traning_PlayerTrainingList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_Training_PlayerTrainingItem";

    UI_Traning_PlayerTrainingList() : TopToDownList({.gate = true, .taps = Taps::Own, .tvClickSetsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int kinds);
    void Show(engine::Camera* renderCamera, int kinds);
};
