#include "game/ui/club/UI_Transfer_IJC.h"

#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"

void UI_Transfer_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0, 2})) SetCapacityCurrentRunMode(next);
}

void UI_Transfer_IJC::SetCapacityCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiTransfersPlayersList, [this](int i) { return NodeIn(PlayerList, i); },
                 {.lower = YCapacitySingleMin, .upper = YCapacitySingleMax});
}
