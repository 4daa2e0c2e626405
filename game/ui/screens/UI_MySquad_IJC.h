#pragma once
// My Squad's focus controller: a node per starting slot (buttonType 0) and per bench row
// (buttonType 1), the starters' nodes grouped into rows by height (within kRowHeight of a row's
// lowest node), the rows top to bottom and each left to right, so that the remote moves over the
// formation as it stands; pressing two nodes in turn exchanges the players, as the drag does:
// starter with starter, starter with bench, bench with starter; a bench row after a bench row
// moves the pick, the same node twice drops it. Shown from the pause screen the formation and
// Training nodes, the Training list and the chooser's list are off; in a friendly the Training
// node is off. After a move onto a bench row (root index 0, child index 1; row i being node i of
// substituteList) the bench scrolls until the row stands between YSingleMin and YSingleMax; after
// a move onto a formation tile (root index 2, child index 0; tile i being node i mod 6 of child
// list i / 6 of SquadList) the formation list scrolls along x until the tile stands between
// XSingleMin and XSingleMax. Neither has a range.

#include <vector>

#include "game/ui/framework/ListFollowingController.h"
#include "game/ui/framework/TwoPressExchange.h"

class UI_MySquad;
class UI_MySquad_SquadList;
class UI_MySquad_SubstuteList;

class UI_MySquad_IJC : public ListFollowingController {
public:
    static constexpr int kTilesPerRow = 6;
    // Starters' nodes this close in screen height stand in one row.
    static constexpr float kRowHeight = 0.05f;

    UI_MySquad_IJC();

    void CreateButtonRelative() override;
    void SetCurrentButtonPressed(InputJoystickButtonNode* node) override;
    // The chooser opened (true) or closed: the main window's lists or the chooser's take the
    // focus, every pick dropped.
    void SetCurrentShowWindow(bool IsShowingSquad);
    void SetCurrentSubstituteRunMode(const InputJoystickButtonNode& node);
    void SetCurrentSquadRunMode(const InputJoystickButtonNode& node);
    // The slot or bench row whose button the node presses; 0 when none.
    int SearchButtonIndex(const InputJoystickButtonNode& node) const;
    void ResetAllChoosed();
    // Regroups the starters' nodes into rows by where their slots stand now; run when the nodes
    // are made and after a formation was picked.
    void ResortStartingNodesList();

    // Set on the template.
    UI_MySquad* uiMySquad = nullptr;
    UI_MySquad_SubstuteList* uiMySquadSubstuteList = nullptr;
    UI_MySquad_SquadList* uiMySquadSquadList = nullptr;
    InputJoystickButtonContainerList* startingList = nullptr;
    InputJoystickButtonContainerList* substituteList = nullptr;
    InputJoystickButtonContainerList* SquadList = nullptr;
    InputJoystickButtonNode* SquadCancel = nullptr;
    InputJoystickButtonNode* SquadNode = nullptr;
    InputJoystickButtonNode* TrainingNode = nullptr;
    InputJoystickButtonContainerList* StartingAndTrainingList = nullptr;
    float YSingleMin = 0.0f;
    float YSingleMax = 0.814f;
    float XSingleMin = 0.0f;
    float XSingleMax = 0.78f;

    TwoPressExchange pairs;

protected:
    void OnFocusMoved(InputJoystickButtonNode& next) override;

private:
    void SetListEnabled(int topLevel, bool enabled);
    // Takes the starters' nodes out of their rows back into startingList, the rows destroyed.
    std::vector<InputJoystickButtonNode*> TakeStartingNodesOutOfRows();
};
