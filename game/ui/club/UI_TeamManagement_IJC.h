#pragma once
// Team Management's focus controller, as far as the focus graph goes: B on a Double node (a
// remaining player's row) clicks its second button, and after a move onto such a row (row i being
// node i of child 2 of child 0 of the root) the remaining list scrolls until the row stands
// between YSingleMin and YSingleMax, the list staying between YAllMin and YAllMax. The two-press
// exchange of players comes with Team Management.

#include "game/ui/framework/ListFollowingController.h"

class UI_TeamManagementRemainList;

class UI_TeamManagement_IJC : public ListFollowingController {
public:
    // The family's step, then B.
    void MyUpdate() override;
    void SetCurrentBButtonPressed(InputJoystickButtonNode* node);
    void SetCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_TeamManagementRemainList* uiRemain = nullptr;
    float YAllMin = 0.0f;
    float YAllMax = 10000.0f;
    float YSingleMin = 0.0f;
    float YSingleMax = 0.876f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
