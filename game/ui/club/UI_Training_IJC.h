#pragma once
// Training's focus controller, as far as the focus graph goes: after a move into the card list
// (root index 0, child index 0; row i being node i of TraningCapacityList) the cards scroll until
// the row stands between 0 and 0.827; after a move into the squad list (root index 0, child
// index 2; node i of PlayerList) the players scroll until it stands between 0 and 0.875. Both
// share one target and one clock. Its nodes come with the screen.

#include "game/ui/framework/ListFollowingController.h"

class UI_Traning_PlayerList;
class UI_Traning_PlayerTrainingList;

class UI_Training_IJC : public ListFollowingController {
public:
    void SetCurrentRunMode(const InputJoystickButtonNode& node);
    void SetCapacityCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_Traning_PlayerList* uiTraningPlayerList = nullptr;
    UI_Traning_PlayerTrainingList* uiTraningPlayerTrainingList = nullptr;
    InputJoystickButtonContainerList* PlayerList = nullptr;
    InputJoystickButtonContainerList* TraningCapacityList = nullptr;
    float YSingleMin = 0.0f;
    float YSingleMax = 0.875f;
    float YCapacitySingleMin = 0.0f;
    float YCapacitySingleMax = 0.827f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
