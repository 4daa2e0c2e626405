#pragma once
// The all-teams grid's list: 32 team cells, four to a line, team i in line i / 4 and column
// i mod 4, drawn through the camera of the scene object "CameraLayer2" and scrolled by dragging,
// whether or not its screen takes input. A cell's button picks its team only when the touch
// moved at most 1 % of the screen's width (on both axes, in widths) between press and release.

#include "game/ui/framework/TopToDownList.h"

class UI_ChooseClubOrCountryAll;

class UI_ChooseClubOrCountryAllList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_ChooseClubOrCountryAllItem";
    static constexpr int kTeams = 32;
    static constexpr int kCellsPerLine = 4;
    static constexpr const char* kCameraObject = "CameraLayer2";

    UI_ChooseClubOrCountryAllList() : TopToDownList({.taps = Taps::Click}) {}

    static TopToDownIteamPara Layout(ChooseClubOrConutry chooseWhitch);
    void Show(ChooseClubOrConutry chooseWhitch);

    // The screen a pick goes to; set by the screen.
    UI_ChooseClubOrCountryAll* uiChooseClubOrCountryAll = nullptr;

protected:
    void RowAction(int index) override;
};
