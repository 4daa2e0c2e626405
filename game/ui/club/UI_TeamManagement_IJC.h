#pragma once
// Team Management's focus controller: a node for every row of the three lists (buttonType 0
// starting, 1 substitutes, 2 remaining; the remaining rows Double nodes whose B presses their
// release button, every one showing it), A on two rows of different lists exchanges their
// players, A on another row of the same list moves the pick, and B on a remaining row asks for
// its release. After a move onto a remaining row (row i being node i of child 2 of child 0 of the
// root) the remaining list scrolls until the row stands between YSingleMin and YSingleMax, the
// list staying between YAllMin and YAllMax.

#include "game/ui/framework/ListFollowingController.h"
#include "game/ui/framework/TwoPressExchange.h"

class UI_TeamManagement;
class UI_TeamManagementRemainList;

class UI_TeamManagement_IJC : public ListFollowingController {
public:
    UI_TeamManagement_IJC();

    void CreateButtonRelative() override;
    // The family's step, then B.
    void MyUpdate() override;
    void SetCurrentButtonPressed(InputJoystickButtonNode* node) override;
    void SetCurrentBButtonPressed(InputJoystickButtonNode* node);
    void SetCurrentRunMode(const InputJoystickButtonNode& node);
    // After a confirmed release of the remaining row at `index`: its node goes, the others are
    // bound again to the rows of their places, and every pick and index is cleared.
    void DeleteCurrentRemainPlayer(int index);
    // The row a node stands for in its list; 0 when it stands for none.
    int SearchButtonIndex(const InputJoystickButtonNode& node) const;

    // Set on the template.
    UI_TeamManagement* uiTeamManagement = nullptr;
    UI_TeamManagementRemainList* uiRemain = nullptr;
    float YAllMin = 0.0f;
    float YAllMax = 10000.0f;
    float YSingleMin = 0.0f;
    float YSingleMax = 0.876f;

    TwoPressExchange pairs;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;

private:
    InputJoystickButtonContainerList* RowList(int type) const;
    void BindRemainingRows();
    void ResetAllData();
};
