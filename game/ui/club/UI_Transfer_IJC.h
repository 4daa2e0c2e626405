#pragma once
// The Transfers screen's focus controller: a node made in each of lists 0 and 1 of the root's
// first list presses the money display's coin or point '+' button; PlayerList (list 2 of that list) holds one node per
// offered row, made again after a purchase or a refresh. After a move into the offer (row i being
// node i of PlayerList), the offer scrolls until the row stands between YCapacitySingleMin and
// YCapacitySingleMax.

#include "game/ui/framework/ListFollowingController.h"

class UI_Transfers_PlayersList;

class UI_Transfer_IJC : public ListFollowingController {
public:
    void CreateButtonRelative() override;
    // PlayerList's nodes made again for the rows now offered; the focus indexes stay.
    void ReCreateCapacity();
    void SetCapacityCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_Transfers_PlayersList* uiTransfersPlayersList = nullptr;
    InputJoystickButtonContainerList* PlayerList = nullptr;
    float YCapacitySingleMin = 0.0f;
    float YCapacitySingleMax = 0.85f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
