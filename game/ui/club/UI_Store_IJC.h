#pragma once
// The Store's focus controller, as far as the focus graph goes: after a move into the card list
// (root index 1, child index 0; card i being node i / 2 of column list i mod 2 of
// storeTrainingList), the cards scroll until the card stands between 0 and 0.83. The tabs' lists
// and the packs come with the Store.

#include "game/ui/framework/ListFollowingController.h"

class UI_Store_TrainingList;

class UI_Store_IJC : public ListFollowingController {
public:
    static constexpr int kColumns = 2;

    void SetCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_Store_TrainingList* uiStoreTrainingList = nullptr;
    InputJoystickButtonContainerList* storeTrainingList = nullptr;
    float YSingleMin = 0.0f;
    float YSingleMax = 0.83f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
