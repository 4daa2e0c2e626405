#pragma once
// The base of every screen's focus controller (UI_Help_IJC, UI_MainMenu_InputJoystickController,
// ...): it owns the screen's focus graph (IJBCL, with its nodes) and turns the remote's pending
// direction into a focus move and its A into a press of the focused node, which clicks that
// node's button; the screen's poll, run right after, handles it like a touch.
//
// - Shown in TV mode the screen calls CreateButtonRelative: the remote's pool is cleared, every
//   index and every node's state reset, and the start node focused. Shown otherwise it calls
//   SetGameobjectActive(false) and never calls the controller again.
// - Each frame the screen takes input (in TV mode) it calls MyUpdate before its own poll.
// - A direction is consumed whether or not it moves the focus; with no focused node (a start
//   node that is not in the graph) moves and presses do nothing.

#include <initializer_list>

#include "engine/core/Component.h"
#include "game/ui/framework/InputJoystickPool.h"

class InputJoystickButtonContainerList;
class InputJoystickButtonNode;

class InputJoystickController : public engine::Component {
public:
    // The pending direction, then the A press.
    virtual void MyUpdate();
    void ChangeNextFocusButton(RockTypeForUI currentRock);
    virtual void SetCurrentButtonPressed(InputJoystickButtonNode* curretNode);
    void SetGameobjectActive(bool active);
    void ClearListsNodeIndex();
    void SetCurrentListNodeIndex(const InputJoystickButtonNode* curretNode);
    void SetPreviousButtonUnfocus(InputJoystickButtonNode* curretNode);
    void SetCurrentButtonFocus(InputJoystickButtonNode* curretNode);
    // The focus built afresh on startFocusNode.
    virtual void CreateButtonRelative();
    // A screen's calls: when shown, CreateButtonRelative in TV mode and otherwise the controller
    // switched off; each frame it takes input, MyUpdate in TV mode.
    void ShowWithScreen();
    void UpdateWithScreen();

    // Set on the template.
    InputJoystickButtonContainerList* IJBCL = nullptr;
    InputJoystickButtonNode* startFocusNode = nullptr;

protected:
    // After a move has focused `next`: the list-following members start their scroll.
    virtual void OnFocusMoved(InputJoystickButtonNode& /*next*/) {}
    // After the direction and the press of MyUpdate: the list-following members scroll.
    virtual void AfterInput() {}
    // Clears the pool, every index and every node's state, then focuses `node`.
    void FocusFromStart(InputJoystickButtonNode* node);
    // Whether the focus path from the root starts with these indexes.
    bool FocusPathStartsWith(std::initializer_list<int> path) const;
    InputJoystickButtonNode* FocusedNode() const;
};
