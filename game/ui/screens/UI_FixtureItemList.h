#pragma once
// The fixture grid's list: the season's 31 rounds, four to a line, drawn through the camera of the
// scene object "CameraLayer2" and scrolled by dragging; its cells take no taps. What a round
// shows comes with the fixture screen.

#include "game/ui/framework/TopToDownList.h"

class UI_FixtureItemList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_FixtureItem";
    static constexpr int kRounds = 31;
    static constexpr int kCellsPerLine = 4;
    static constexpr int kLines = 8;
    static constexpr float kLineSpacing = 0.47f;
    static constexpr const char* kCameraObject = "CameraLayer2";

    UI_FixtureItemList() : TopToDownList({}) {}

    static TopToDownIteamPara Layout();
    void Show();
};
