#pragma once
// The focus graph of a screen: lists of nodes (top to bottom or left to right) and lists of such
// lists, which decide where a remote direction moves the focus.
//
// - The focus path: the lists from the root to the focused node have a currentFocusIndex of 0 or
//   more, each pointing at the next list on the path or, in the last one, at the node; every
//   other list has -1. The focus controllers keep it so.
// - A node list answers only its own two directions: the next or previous enabled node, never
//   wrapping round.
// - A list of lists first asks its focused child, with any direction; only for its own two
//   directions does it then go on to the next or previous enabled child (that one only), which
//   is entered at its enabled node nearest the current one.
// - Nearest: the squared distance of the nodes' screen positions; a node replaces the best only
//   when strictly nearer, so the earlier one wins a tie.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/ui/framework/InputJoystickPool.h"

class InputJoystickButtonNode;

enum class InputJoystickButtonContainerListType : int {
    ButtonTopToDown = 0,
    ButtonLeftToRight = 1,
    TopToDownList = 2,
    LeftToRightList = 3,
};

class InputJoystickButtonContainerList : public engine::Component {
public:
    static constexpr const char* kTemplate = "UIPrefab/InputJoystickButtonList";

    // The focused node below this list, or null when the path ends before a node.
    InputJoystickButtonNode* GetCurrentFocusButtonNode() const;
    // One step from CurrentNode in the direction; on success sets the next node and the indexes
    // of the lists it passed.
    bool ChangeNextFocusButton(RockTypeForUI currentRock, const InputJoystickButtonNode* CurrentNode,
                               InputJoystickButtonNode*& nextFocusButtonNode);
    // The enabled node of this subtree nearest the position, with its squared distance.
    bool FindBestNextNode(engine::Vector2 currentNodePos, float& Dsqr, InputJoystickButtonNode*& node) const;
    // -1 in this list and every list below.
    void ClearListNodeIndex();
    // Points the indexes of this list and the lists below at the node; false when it is not there.
    bool SetCurrentListNodeIndex(const InputJoystickButtonNode* CurrentNode);
    void DisEnableListNode(bool enable);
    // The unfocused look on every node below, their states kept.
    void SetAllNodesNormal();
    // Every node of this list and of the lists below, in order.
    void ForEachNode(const std::function<void(InputJoystickButtonNode&)>& visit) const;

    // Set on the templates or by the screen.
    InputJoystickButtonContainerListType buttonType = InputJoystickButtonContainerListType::ButtonTopToDown;
    std::vector<InputJoystickButtonNode*> buttonNodes;
    std::vector<InputJoystickButtonContainerList*> buttonLists;
    int currentFocusIndex = -1;
    bool Enable = true;

private:
    bool HoldsNodes() const;
    // The list's forward and backward directions.
    RockTypeForUI Forward() const;
    RockTypeForUI Backward() const;
    bool StepInNodes(RockTypeForUI currentRock, InputJoystickButtonNode*& next);
    bool StepInLists(RockTypeForUI currentRock, const InputJoystickButtonNode* CurrentNode, InputJoystickButtonNode*& next);
    bool Enter(const InputJoystickButtonNode& CurrentNode, InputJoystickButtonNode*& next) const;
    // The nearest node of the subtree; `lastMeasured` is where a node without texture is taken.
    bool FindBest(engine::Vector2 from, engine::Vector2& lastMeasured, float& Dsqr, InputJoystickButtonNode*& node) const;
};
