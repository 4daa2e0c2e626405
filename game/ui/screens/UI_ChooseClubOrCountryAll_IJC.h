#pragma once
// The all-teams grid's focus controller. Built, it makes a node per cell (cell i is node i mod 4
// of row list i / 4 of the tree), tinting the cell's background and pressing its button, focuses
// the start node and puts the grid at YAllMax. After a move onto a grid row (root index 0 to 7),
// the grid scrolls until the cell stands between YSingleMin and YSingleMax, the grid staying
// between YAllMin and YAllMax.

#include "game/ui/framework/ListFollowingController.h"

class UI_ChooseClubOrCountryAllList;

class UI_ChooseClubOrCountryAll_IJC : public ListFollowingController {
public:
    static constexpr int kRowLists = 8;
    static constexpr int kCellsPerRow = 4;

    void SetCurrentRunMode(const InputJoystickButtonNode& node);
    void CreateButtonRelative() override;

    // Set on the template.
    UI_ChooseClubOrCountryAllList* uiChooseClubOrCountryAllList = nullptr;
    float YAllMin = 0.0f;
    float YAllMax = 2.756f;
    float YSingleMin = -0.53f;
    float YSingleMax = 0.0f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
