#pragma once
// The league table's focus controller: after a move into the rows (root index 0; row i being node
// i of child list 0), the table scrolls until the row stands between YSingleMin and YSingleMax,
// the table staying between YAllMin and YAllMax. Building the graph makes one node per row (from
// the node template, on the row's focus texture, with no button) in place of the nodes of child
// list 0, then focuses the start node.

#include "game/ui/framework/ListFollowingController.h"

class UI_StandingItemList;

class UI_Standing_IJC : public ListFollowingController {
public:
    void CreateButtonRelative() override;
    void SetCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_StandingItemList* uiStandingItemList = nullptr;
    float YAllMin = 0.0f;
    float YAllMax = 4.76f;
    float YSingleMin = -0.815f;
    float YSingleMax = 0.0f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
