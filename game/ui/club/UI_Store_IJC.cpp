#include "game/ui/club/UI_Store_IJC.h"

#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"

void UI_Store_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({1, 0})) SetCurrentRunMode(next);
}

void UI_Store_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiStoreTrainingList, [this](int i) { return NodeIn(ChildList(storeTrainingList, i % kColumns), i / kColumns); },
                 {.lower = YSingleMin, .upper = YSingleMax});
}

void UI_Store_IJC::EnableList(StoreShowWhich tab) {
    const bool cardsFocused = FocusPathStartsWith({1, 0});
    if (storeTrainingList != nullptr) storeTrainingList->Enable = tab == StoreShowWhich::Training;
    if (storeGoldList != nullptr) storeGoldList->Enable = tab == StoreShowWhich::Gold;
    if (storePointsList != nullptr) storePointsList->Enable = tab == StoreShowWhich::Points;
    if (cardsFocused && tab != StoreShowWhich::Training) FocusFromStart(startFocusNode);
}
