#pragma once
// My Squad's bench: seven rows drawn through the screen's bench camera and scrolled by dragging
// while the screen's buttons are on; the rows take no taps of the list's own (they are dragged
// onto the pitch by the screen). What a row shows comes with My Squad.

#include "game/ui/framework/TopToDownList.h"

class UI_MySquad_SubstuteList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_MySquad_SubstitueteItem";
    static constexpr int kSubstitutes = 7;

    UI_MySquad_SubstuteList() : TopToDownList({.gate = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    void Show(engine::Camera* renderCamera);
};
