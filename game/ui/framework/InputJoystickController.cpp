/*
 * Drives a screen's focus graph from the remote's pending input. On showing in TV mode the focus
 * is rebuilt from the start node. On each update a pending direction is turned into a move (ask
 * IJBCL for the neighbour, rewrite the path of indexes, then swap the two nodes' states), and a
 * pending A press goes to whichever node is focused by then. The input arrives through the static
 * flags of InputJoystickPool, which are cleared here as they are used, so one press acts once.
 */
#include "game/ui/framework/InputJoystickController.h"

#include "engine/core/Object.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/host/AndroidZandorInteract.h"

// The direction goes before the press, so when both are pending A lands on the newly focused node.
void InputJoystickController::MyUpdate() {
    if (InputJoystickPool::currentRockType != RockTypeForUI::Null) {
        ChangeNextFocusButton(InputJoystickPool::currentRockType);
        InputJoystickPool::currentRockType = RockTypeForUI::Null;
        // Cleared with the direction so that a stick still held over gives no second move; it has
        // to pass through the centre zone first.
        InputJoystickPool::HasArriveCenter = false;
    }
    if (InputJoystickPool::ButtonJoystickAClicked) {
        InputJoystickPool::ButtonJoystickAClicked = false;
        SetCurrentButtonPressed(FocusedNode());
    }
    // Runs on every update, input or not, so a scroll begun by an earlier move keeps advancing.
    AfterInput();
}

void InputJoystickController::ChangeNextFocusButton(RockTypeForUI currentRock) {
    InputJoystickButtonNode* current = FocusedNode();
    if (current == nullptr) return;
    InputJoystickButtonNode* next = nullptr;
    // IJBCL needs no null test here: FocusedNode returns null without it, and that case has
    // already returned. If the graph finds no neighbour, indexes and states stay as they were.
    if (!IJBCL->ChangeNextFocusButton(currentRock, current, next) || next == nullptr) return;
    ClearListsNodeIndex();
    SetCurrentListNodeIndex(next);
    // Unfocus comes before focus: should `next` be the same node as `current`, it still ends in
    // FocusState.
    SetPreviousButtonUnfocus(current);
    SetCurrentButtonFocus(next);
    OnFocusMoved(*next);
}

void InputJoystickController::SetCurrentButtonPressed(InputJoystickButtonNode* curretNode) {
    if (curretNode != nullptr) curretNode->SetCurrentButtonState(InputJoystickButtonState::PressState);
}

void InputJoystickController::SetGameobjectActive(bool active) { ScreenPattern::SetActiveWithChildren(Owner(), active); }

void InputJoystickController::ClearListsNodeIndex() {
    if (IJBCL != nullptr) IJBCL->ClearListNodeIndex();
}

void InputJoystickController::SetCurrentListNodeIndex(const InputJoystickButtonNode* curretNode) {
    if (IJBCL != nullptr) IJBCL->SetCurrentListNodeIndex(curretNode);
}

void InputJoystickController::SetPreviousButtonUnfocus(InputJoystickButtonNode* curretNode) {
    if (curretNode != nullptr) curretNode->SetCurrentButtonState(InputJoystickButtonState::NormalState);
}

void InputJoystickController::SetCurrentButtonFocus(InputJoystickButtonNode* curretNode) {
    if (curretNode != nullptr) curretNode->SetCurrentButtonState(InputJoystickButtonState::FocusState);
}

void InputJoystickController::CreateButtonRelative() { FocusFromStart(startFocusNode); }

void InputJoystickController::ShowWithScreen() {
    if (AndroidZandorInteract::IsTVModeGame)
        CreateButtonRelative();
    else
        SetGameobjectActive(false);
}

void InputJoystickController::UpdateWithScreen() {
    if (AndroidZandorInteract::IsTVModeGame) MyUpdate();
}

// A screen shown again while it shows must not keep a second focused node or a stale path.
void InputJoystickController::FocusFromStart(InputJoystickButtonNode* node) {
    // Input gathered before the screen was shown is dropped; otherwise an A click still pending
    // would press the start node on the first update.
    InputJoystickPool::ClearInputPool();
    ClearListsNodeIndex();
    if (IJBCL != nullptr)
        IJBCL->ForEachNode([](InputJoystickButtonNode& each) { each.SetCurrentButtonState(InputJoystickButtonState::NormalState); });
    SetCurrentListNodeIndex(node);
    SetCurrentButtonFocus(node);
}

// Walks down from the root, one index per level. For {1, 0} the root's currentFocusIndex must be 1
// and that of its buttonLists[1] must be 0. An empty path matches anything.
bool InputJoystickController::FocusPathStartsWith(std::initializer_list<int> path) const {
    const InputJoystickButtonContainerList* list = IJBCL;
    for (const int index : path) {
        if (list == nullptr || list->currentFocusIndex != index) return false;
        // Running out of child lists is no mismatch yet: the null only fails the test if the path
        // has a further index to compare.
        list = index < static_cast<int>(list->buttonLists.size()) ? list->buttonLists[static_cast<size_t>(index)] : nullptr;
    }
    return true;
}

InputJoystickButtonNode* InputJoystickController::FocusedNode() const {
    return IJBCL != nullptr ? IJBCL->GetCurrentFocusButtonNode() : nullptr;
}
