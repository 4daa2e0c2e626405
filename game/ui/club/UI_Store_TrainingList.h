#pragma once
// The Store's training cards: 18 cards, two to a line, drawn through the screen's camera and
// scrolled by dragging while the screen's buttons are on; a press, a drag along the list and a
// release still on the same card's button runs the card's action (in TV mode, a focus press on its
// button). What a card shows and buys comes with the Store.

#include "game/ui/framework/TopToDownList.h"

class UI_Store_TrainingList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_Store_PlayerTrainingItem";
    static constexpr int kCards = 18;

    UI_Store_TrainingList() : TopToDownList({.gate = true, .taps = Taps::Own, .tvClickSetsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    void CreatTrainingList(engine::Camera* renderCamera);
};
