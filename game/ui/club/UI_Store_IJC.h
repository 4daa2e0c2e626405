#pragma once
// The Store's focus controller: after a move into the card list (root index 1, child index 0;
// card i being node i / 2 of column list i mod 2 of storeTrainingList), the cards scroll until the
// card stands between 0 and 0.83. Only the list of the tab shown takes the focus; leaving the card
// tab while the focus is on a card puts it back on the start node.

#include "game/ui/framework/ListFollowingController.h"

class UI_Store_TrainingList;
enum class StoreShowWhich : int;

class UI_Store_IJC : public ListFollowingController {
public:
    static constexpr int kColumns = 2;

    // Makes a node per card (card i in column list i mod 2, place i / 2), then focuses the start.
    void CreateButtonRelative() override;
    void SetCurrentRunMode(const InputJoystickButtonNode& node);
    // Lets only the tab's list take the focus.
    void EnableList(StoreShowWhich tab);

    // Set on the template.
    UI_Store_TrainingList* uiStoreTrainingList = nullptr;
    InputJoystickButtonContainerList* storeTrainingList = nullptr;
    InputJoystickButtonContainerList* storeGoldList = nullptr;
    InputJoystickButtonContainerList* storePointsList = nullptr;
    float YSingleMin = 0.0f;
    float YSingleMax = 0.83f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
