#include "game/ui/club/UI_TeamManagement_IJC.h"

#include "game/ui/club/UI_TeamManagementRemainList.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"

void UI_TeamManagement_IJC::MyUpdate() {
    ListFollowingController::MyUpdate();
    if (!InputJoystickPool::ButtonJoystickBClicked) return;
    InputJoystickPool::ButtonJoystickBClicked = false;
    SetCurrentBButtonPressed(FocusedNode());
}

void UI_TeamManagement_IJC::SetCurrentBButtonPressed(InputJoystickButtonNode* node) {
    if (node != nullptr && node->currentButtonType == ButtonType::Double) node->SetBPress();
}

void UI_TeamManagement_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (next.currentButtonType == ButtonType::Double) SetCurrentRunMode(next);
}

void UI_TeamManagement_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiRemain, [this](int i) { return NodeIn(ChildList(ChildList(IJBCL, 0), 2), i); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
