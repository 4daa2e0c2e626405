#pragma once
// The Transfers screen's focus controller, as far as the focus graph goes: after a move into the
// offer (root index 0, child index 2; row i being node i of PlayerList), the offer scrolls until
// the row stands between YCapacitySingleMin and YCapacitySingleMax. Its nodes come with the screen.

#include "game/ui/framework/ListFollowingController.h"

class UI_Transfers_PlayersList;

class UI_Transfer_IJC : public ListFollowingController {
public:
    void SetCapacityCurrentRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_Transfers_PlayersList* uiTransfersPlayersList = nullptr;
    InputJoystickButtonContainerList* PlayerList = nullptr;
    float YCapacitySingleMin = 0.0f;
    float YCapacitySingleMax = 0.85f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
