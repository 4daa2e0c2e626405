#pragma once
// My Squad's focus controller, as far as the focus graph goes: after a move onto a bench row (root
// index 0, child index 1; row i being node i of substituteList) the bench scrolls until the row
// stands between YSingleMin and YSingleMax; after a move onto a formation tile (root index 2,
// child index 0; tile i being node i mod 6 of child list i / 6 of SquadList) the formation list
// scrolls along x until the tile stands between XSingleMin and XSingleMax. Neither has a range.
// The two-press exchange of players comes with My Squad.

#include "game/ui/framework/ListFollowingController.h"

class UI_MySquad_SquadList;
class UI_MySquad_SubstuteList;

class UI_MySquad_IJC : public ListFollowingController {
public:
    static constexpr int kTilesPerRow = 6;

    void SetCurrentSubstituteRunMode(const InputJoystickButtonNode& node);
    void SetCurrentSquadRunMode(const InputJoystickButtonNode& node);

    // Set on the template.
    UI_MySquad_SubstuteList* uiMySquadSubstuteList = nullptr;
    UI_MySquad_SquadList* uiMySquadSquadList = nullptr;
    InputJoystickButtonContainerList* substituteList = nullptr;
    InputJoystickButtonContainerList* SquadList = nullptr;
    float YSingleMin = 0.0f;
    float YSingleMax = 0.814f;
    float XSingleMin = 0.0f;
    float XSingleMax = 0.78f;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;
};
