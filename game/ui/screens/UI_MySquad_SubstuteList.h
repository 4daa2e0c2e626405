#pragma once
// My Squad's bench: seven rows drawn through the screen's bench camera and scrolled by dragging
// while the screen's buttons are on; the rows take no taps of the list's own (they are dragged
// onto the pitch by the screen). What a row shows comes with My Squad.

#include <string_view>

#include "game/ui/framework/TopToDownList.h"

class UI_MySquad_SubstuteList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_MySquad_SubstitueteItem";
    static constexpr int kSubstitutes = 7;

    UI_MySquad_SubstuteList() : TopToDownList({.gate = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    void Show(engine::Camera* renderCamera);

    // The position-group tag of a position code, read upper-cased as the ratings read it:
    // 0 attack (CF, ST, RF, LF, RW, LW), 2 defence (the centre-backs, full-backs and wing-backs),
    // 3 keeper (GK), 1 midfield for every other code, unknown ones included.
    static int GetStandIndex(std::string_view code);
};
