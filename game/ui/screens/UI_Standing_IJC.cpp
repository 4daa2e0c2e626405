#include "game/ui/screens/UI_Standing_IJC.h"

#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/screens/UI_StandingItemList.h"

void UI_Standing_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0})) SetCurrentRunMode(next);
}

void UI_Standing_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiStandingItemList, [this](int i) { return NodeIn(ChildList(IJBCL, 0), i); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
