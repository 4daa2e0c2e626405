#include "game/ui/screens/UI_ChooseClubOrCountryAll_IJC.h"

#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"

void UI_ChooseClubOrCountryAll_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    const int row = IJBCL->currentFocusIndex;
    if (row >= 0 && row < kRowLists) SetCurrentRunMode(next);
}

void UI_ChooseClubOrCountryAll_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiChooseClubOrCountryAllList,
                 [this](int i) { return NodeIn(ChildList(IJBCL, i / kCellsPerRow), i % kCellsPerRow); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
