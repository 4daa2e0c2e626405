#include "game/ui/club/UI_Training_IJC.h"

#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"

void UI_Training_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0, 0}))
        SetCapacityCurrentRunMode(next);
    else if (FocusPathStartsWith({0, 2}))
        SetCurrentRunMode(next);
}

void UI_Training_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiTraningPlayerList, [this](int i) { return NodeIn(PlayerList, i); },
                 {.lower = YSingleMin, .upper = YSingleMax});
}

void UI_Training_IJC::SetCapacityCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiTraningPlayerTrainingList, [this](int i) { return NodeIn(TraningCapacityList, i); },
                 {.lower = YCapacitySingleMin, .upper = YCapacitySingleMax});
}
