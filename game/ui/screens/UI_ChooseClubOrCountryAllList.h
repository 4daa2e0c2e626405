#pragma once
// The all-teams grid's list: 32 team cells, four to a line, drawn through the camera of the scene
// object "CameraLayer2" and scrolled by dragging; a cell's button picks its team when the tap
// stays within 1 % of the screen's width. What a cell shows and a pick does come with the grid.

#include "game/ui/framework/TopToDownList.h"

class UI_ChooseClubOrCountryAllList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_ChooseClubOrCountryAllItem";
    static constexpr int kTeams = 32;
    static constexpr int kCellsPerLine = 4;
    static constexpr const char* kCameraObject = "CameraLayer2";

    UI_ChooseClubOrCountryAllList() : TopToDownList({.taps = Taps::Click}) {}

    static TopToDownIteamPara Layout(ChooseClubOrConutry chooseWhitch);
    void Show(ChooseClubOrConutry chooseWhitch);
};
