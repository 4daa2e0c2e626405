#include "game/ui/screens/UI_MySquad_IJC.h"

#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"

void UI_MySquad_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0, 1}))
        SetCurrentSubstituteRunMode(next);
    else if (FocusPathStartsWith({2, 0}))
        SetCurrentSquadRunMode(next);
}

void UI_MySquad_IJC::SetCurrentSubstituteRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiMySquadSubstuteList, [this](int i) { return NodeIn(substituteList, i); },
                 {.lower = YSingleMin, .upper = YSingleMax});
}

void UI_MySquad_IJC::SetCurrentSquadRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiMySquadSquadList, [this](int i) { return NodeIn(ChildList(SquadList, i / kTilesPerRow), i % kTilesPerRow); },
                 {.lower = XSingleMin, .upper = XSingleMax, .alongX = true});
}
