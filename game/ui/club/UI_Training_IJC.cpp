/*
 * Makes the focus nodes for the card list and the squad list and scrolls whichever list the focus
 * moves into. Both lists go through the MakeNodes template, which differs by row type and focus
 * texture. ReCreateCards rebuilds the card nodes after a card is used and puts the focus back, so
 * it has to run once the card rows are up to date.
 */
#include "game/ui/club/UI_Training_IJC.h"

#include <algorithm>

#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/club/UI_Training_PlayerItem.h"
#include "game/ui/club/UI_Traning_PlayerTraningItem.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/screens/ListFocusNodes.h"

namespace {

constexpr ListFocusNodes::Look kRowLook{{128, 128, 128, 0}, {255, 255, 255, 255}};

// One node per row of the list, pressing the row's button, its focus shown on the row's texture.
template <class Row>
void MakeNodes(InputJoystickButtonContainerList* nodes, const TopToDownList* rows, engine::ScreenTexture* Row::*focusTexture) {
    if (nodes == nullptr || rows == nullptr) return;
    const int count = static_cast<int>(rows->items.size());
    ListFocusNodes::ClearNodes(*nodes, count);
    for (int i = 0; i < count; ++i) {
        // The list holds its rows by base type; an item that is not a Row gets no node.
        const auto* row = dynamic_cast<const Row*>(rows->items[static_cast<size_t>(i)]);
        if (row == nullptr) continue;
        InputJoystickButtonNode* node = ListFocusNodes::AddNode(*nodes, i, row->*focusTexture, row->renderCamera, kRowLook);
        if (node != nullptr) node->button = row->bt_Choose;
    }
}

}  // namespace

void UI_Training_IJC::CreateButtonRelative() {
    // Both sets of nodes are made before the base step runs.
    MakeNodes(PlayerList, uiTraningPlayerList, &UI_Training_PlayerItem::guiPlayerBlackForIJC);
    MakeNodes(TraningCapacityList, uiTraningPlayerTrainingList, &UI_Traning_PlayerTraningItem::backgroundForIJC);
    InputJoystickController::CreateButtonRelative();
}

void UI_Training_IJC::ReCreateCards() {
    if (TraningCapacityList == nullptr) return;
    // The focus path, the focused node and its place are noted before MakeNodes replaces the nodes
    // they refer to.
    const bool focusedOnCards = FocusPathStartsWith({0, 0});
    const InputJoystickButtonNode* focused = FocusedNode();
    int place = 0;
    for (size_t i = 0; i < TraningCapacityList->buttonNodes.size(); ++i)
        if (TraningCapacityList->buttonNodes[i] == focused) place = static_cast<int>(i);
    MakeNodes(TraningCapacityList, uiTraningPlayerTrainingList, &UI_Traning_PlayerTraningItem::backgroundForIJC);
    const int count = static_cast<int>(TraningCapacityList->buttonNodes.size());
    if (count == 0) {
        // An empty list must not take focus, so it is disabled before focus goes back to the start
        // node.
        TraningCapacityList->Enable = false;
        FocusFromStart(startFocusNode);
    } else if (focusedOnCards) {
        // The focus keeps its place or falls back to the last node: at place 4 of five cards, four
        // remain and min(4, 3) gives 3; at place 2 it stays 2, now on the card that moved up.
        InputJoystickButtonNode* next = TraningCapacityList->buttonNodes[static_cast<size_t>(std::min(place, count - 1))];
        FocusFromStart(next);
        // The rows have shifted, so the list is scrolled to the newly focused one.
        if (next != nullptr) SetCapacityCurrentRunMode(*next);
    }
}

void UI_Training_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    // Path 0, 0 leads into the cards and 0, 2 into the squad; a move anywhere else scrolls
    // neither.
    if (FocusPathStartsWith({0, 0}))
        SetCapacityCurrentRunMode(next);
    else if (FocusPathStartsWith({0, 2}))
        SetCurrentRunMode(next);
}

void UI_Training_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    // The lambda finds the node for a row index, so nodes and rows must stay in the same order.
    FollowItemOf(node, uiTraningPlayerList, [this](int i) { return NodeIn(PlayerList, i); },
                 {.lower = YSingleMin, .upper = YSingleMax});
}

void UI_Training_IJC::SetCapacityCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiTraningPlayerTrainingList, [this](int i) { return NodeIn(TraningCapacityList, i); },
                 {.lower = YCapacitySingleMin, .upper = YCapacitySingleMax});
}
