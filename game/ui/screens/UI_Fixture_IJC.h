#pragma once
// The fixture grid's focus controller: after a move into the grid (root index 0; round i being
// node i / 4 of column list i mod 4 of FixtureLists), the grid scrolls until the round stands
// between YSingleMin and YSingleMax, the grid staying between YAllMin and YAllMax. Building the
// graph gives the four column lists 8, 8, 8 and 7 node slots and makes one node per round (from
// the node template, on the cell's texture, with no button), then focuses the start node.

#include "game/ui/framework/ListFollowingController.h"

class UI_FixtureItemList;

class UI_Fixture_IJC : public ListFollowingController {
public:
    static constexpr int kColumns = 4;

    void CreateButtonRelative() override;
    void SetCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_FixtureItemList* uiFixtureItemList = nullptr;
    InputJoystickButtonContainerList* FixtureLists = nullptr;
    float YAllMin = 0.0f;
    float YAllMax = 2.763f;
    float YSingleMin = -0.528f;
    float YSingleMax = 0.0f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
