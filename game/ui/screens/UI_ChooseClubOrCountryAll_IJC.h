#pragma once
// The all-teams grid's focus controller: after a move onto a grid row (root index 0 to 7, cell i
// being node i mod 4 of row list i / 4), the grid scrolls until the cell stands between
// YSingleMin and YSingleMax, the grid staying between YAllMin and YAllMax.

#include "game/ui/framework/ListFollowingController.h"

class UI_ChooseClubOrCountryAllList;

class UI_ChooseClubOrCountryAll_IJC : public ListFollowingController {
public:
    static constexpr int kRowLists = 8;
    static constexpr int kCellsPerRow = 4;

    void SetCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_ChooseClubOrCountryAllList* uiChooseClubOrCountryAllList = nullptr;
    float YAllMin = 0.0f;
    float YAllMax = 2.756f;
    float YSingleMin = -0.53f;
    float YSingleMax = 0.0f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
