#pragma once
// My Squad's formation chooser list: the twelve formation tiles its template places, scrolled
// along x by dragging between -0.35 and 0; a tile's button picks its formation for the chooser
// window when the tap stays within 1 % of the screen's width.

#include "game/ui/framework/TopToDownList.h"

class UI_MySquad_ChooseSquad;

class UI_MySquad_SquadList : public TopToDownList {
public:
    static constexpr int kFormations = 12;

    UI_MySquad_SquadList() : TopToDownList({.taps = Taps::Click, .alongX = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    // The chooser's camera draws the tiles and hits their buttons; the list is back at the origin.
    void Show(engine::Camera* renderCamera, UI_MySquad_ChooseSquad* chooser = nullptr);

    UI_MySquad_ChooseSquad* uiMySquadChooseSquad = nullptr;

protected:
    void RowAction(int index) override;
};
