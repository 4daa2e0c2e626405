#pragma once
// The transfer market's offer: one row per offered player, drawn through the screen's camera and
// scrolled by dragging while the screen's buttons are on. Only the first currentShowNumber rows
// are shown and take touches; a press, a drag along the list and a release still on the same
// row's button runs the row's action (in TV mode, a focus press on its button). What a row shows
// and choosing does come with the Transfers screen.

#include "game/ui/framework/TopToDownList.h"

class UI_Transfers_PlayersList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_TransfersPlayerItem";

    UI_Transfers_PlayersList() : TopToDownList({.gate = true, .taps = Taps::Own, .tvClickSetsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int players);
    void Show(engine::Camera* renderCamera, int players);
    // The rows shown; the upper limit follows their count.
    void SetShowNumber(int shown);

    int currentShowNumber = 0;

protected:
    bool RowTakesTouch(int index) const override { return index < currentShowNumber; }
};
