/*
 * Lays the training cards out as focus nodes in two columns, scrolls the focused card into view
 * and limits the focus to the open tab's list. Building the nodes and finding them again both rely
 * on card i being in column i % kColumns at place i / kColumns, so the two must change together.
 */
#include "game/ui/club/UI_Store_IJC.h"

#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Store_TrainingItem.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/screens/ListFocusNodes.h"

void UI_Store_IJC::CreateButtonRelative() {
    if (storeTrainingList != nullptr && uiStoreTrainingList != nullptr) {
        // The node count of a column is rounded up: with 5 cards, column 0 gets (5 - 0 + 1) / 2 =
        // 3 and column 1 gets (5 - 1 + 1) / 2 = 2.
        const int count = static_cast<int>(uiStoreTrainingList->items.size());
        for (int column = 0; column < kColumns; ++column)
            if (InputJoystickButtonContainerList* list = ChildList(storeTrainingList, column))
                ListFocusNodes::ClearNodes(*list, (count - column + kColumns - 1) / kColumns);
        for (int i = 0; i < count; ++i) {
            // An item that isn't a training card gets no node, but the others keep their places,
            // as these come from i.
            const auto* card = dynamic_cast<const UI_Store_TrainingItem*>(uiStoreTrainingList->items[static_cast<size_t>(i)]);
            InputJoystickButtonContainerList* list = ChildList(storeTrainingList, i % kColumns);
            if (card == nullptr || list == nullptr) continue;
            InputJoystickButtonNode* node = ListFocusNodes::AddNode(*list, i / kColumns, card->guiBackForIJC, card->renderCamera,
                                                                    {{128, 128, 128, 0}, {200, 200, 200, 200}});
            if (node == nullptr) continue;
            node->focusedAniType = BeFocusedAniType::ChangeScaleAndAniColor;
            node->activeTime = 0.8f;
            node->button = card->bt_Choose;
        }
    }
    // Last, because focusing the start needs the nodes in place.
    InputJoystickController::CreateButtonRelative();
}

void UI_Store_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({1, 0})) SetCurrentRunMode(next);
}

void UI_Store_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    // The lambda turns an item's index back into its node, the reverse of the placing above.
    FollowItemOf(node, uiStoreTrainingList, [this](int i) { return NodeIn(ChildList(storeTrainingList, i % kColumns), i / kColumns); },
                 {.lower = YSingleMin, .upper = YSingleMax});
}

void UI_Store_IJC::EnableList(StoreShowWhich tab) {
    // Asked before the lists are switched, so it tells where the focus stood under the old tab.
    const bool cardsFocused = FocusPathStartsWith({1, 0});
    if (storeTrainingList != nullptr) storeTrainingList->Enable = tab == StoreShowWhich::Training;
    if (storeGoldList != nullptr) storeGoldList->Enable = tab == StoreShowWhich::Gold;
    if (storePointsList != nullptr) storePointsList->Enable = tab == StoreShowWhich::Points;
    if (cardsFocused && tab != StoreShowWhich::Training) FocusFromStart(startFocusNode);
}
