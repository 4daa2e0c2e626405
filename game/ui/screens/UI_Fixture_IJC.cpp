#include "game/ui/screens/UI_Fixture_IJC.h"

#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/screens/UI_FixtureItemList.h"

void UI_Fixture_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0})) SetCurrentRunMode(next);
}

void UI_Fixture_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiFixtureItemList, [this](int i) { return NodeIn(ChildList(FixtureLists, i % kColumns), i / kColumns); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
