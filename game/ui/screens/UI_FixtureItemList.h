#pragma once
// The fixture grid's list: the season's 31 rounds, four to a line, drawn through the camera of the
// scene object "CameraLayer2" and scrolled by dragging; its cells take no taps. Shown, it loads
// the season's fixture order, home flags and scores and fills cell r - 1 with round r (cells that
// are not UI_FixtureItem cells are only placed). The rounds played are the stored count modulo 31;
// a count outside 0 to 31 (a damaged store) logs a warning and counts as none.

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
    // The rounds of the stored season played, 0 to 30.
    static int PlayedRounds(const char* screen);

private:
    void FillCells();
};
