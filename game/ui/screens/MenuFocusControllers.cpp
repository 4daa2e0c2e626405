// The focus controllers of the main menu, the options and the exit dialog.
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/screens/ScreenFocusControllers.h"

namespace {

// The options' top-level lists whose controls do nothing during a match.
constexpr int kMenuSceneOnlyLists[] = {0, 1, 5, 6};

// A null root, an index outside the lists or an empty slot is passed over silently. The negative
// test precedes the cast, which would turn -1 into a huge index.
void EnableList(InputJoystickButtonContainerList* root, int index, bool enable) {
    if (root == nullptr || index < 0 || index >= static_cast<int>(root->buttonLists.size())) return;
    if (InputJoystickButtonContainerList* list = root->buttonLists[static_cast<std::size_t>(index)]) list->Enable = enable;
}

}  // namespace

void UI_MainMenu_InputJoystickController::SetLimtiedTimeBuyEnable(bool enable) {
    if (bt_LimitedTimeBuy == nullptr) return;
    bt_LimitedTimeBuy->SetButtonEnable(enable);
    // Focus moves only if the disabled button holds it. The old node is unfocused before the
    // indices are cleared and the start node takes over.
    if (!enable && FocusedNode() == bt_LimitedTimeBuy) {
        SetPreviousButtonUnfocus(bt_LimitedTimeBuy);
        ClearListsNodeIndex();
        SetCurrentListNodeIndex(startFocusNode);
        SetCurrentButtonFocus(startFocusNode);
    }
}

void UI_Options_InputJoystickController::CreateButtonRelative(WhichCallMe whichCallMe) {
    // Written both ways on each call, so lists switched off from the pause screen come back in the
    // menu. Lists 2, 3 and 4 are left alone.
    for (const int list : kMenuSceneOnlyLists) EnableList(IJBCL, list, whichCallMe != WhichCallMe::UI_GamePase);
    FocusFromStart(startFocusNode);
}

void UI_ExitGame_IJC::CreateButtonRelative() { InputJoystickPool::ClearInputPool(); }

void UI_ExitGame_IJC::ShowingSmallScreen(bool showingSmall) {
    // Exactly one of the two lists is enabled, before focus goes to that layout's start node.
    EnableList(IJBCL, 0, showingSmall);
    EnableList(IJBCL, 1, !showingSmall);
    FocusFromStart(showingSmall ? startFocusNode : startNotFocusNode);
}
