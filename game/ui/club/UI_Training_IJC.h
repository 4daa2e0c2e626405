#pragma once
// Training's focus controller: one node per card row in TraningCapacityList (root index 0, child
// index 0) and one per squad row in PlayerList (child index 2), each pressing its row's button.
// After a move into the card list the cards scroll until the row stands between 0 and 0.827;
// after a move into the squad list the players scroll until it stands between 0 and 0.875. Both
// share one target and one clock. After a card is used the card nodes are made again, the focus
// staying at its place in the card list (or its last node); with no card left the card list
// takes no focus and the start node has it.

#include "game/ui/framework/ListFollowingController.h"

class UI_Traning_PlayerList;
class UI_Traning_PlayerTrainingList;

class UI_Training_IJC : public ListFollowingController {
public:
    void CreateButtonRelative() override;
    void ReCreateCards();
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
