#pragma once
// A focus controller whose screen has a scrolled list: after a move onto one of the list's items,
// the list follows it (FocusListFollowing), and every MyUpdate advances the scroll. The members
// say when a move lands in their list and which item a node stands for.

#include <functional>

#include "game/ui/framework/FocusListFollowing.h"
#include "game/ui/framework/InputJoystickController.h"

class InputJoystickButtonContainerList;
class TopToDownList;

class ListFollowingController : public InputJoystickController {
public:
    FocusListFollowing following;

protected:
    void AfterInput() override { following.Step(); }

    // Follows the item of `list` that `node` stands for, node i being nodeOf(i); logs "Not find
    // current node!" when none is.
    void FollowItemOf(const InputJoystickButtonNode& node, TopToDownList* list,
                      const std::function<const InputJoystickButtonNode*(int)>& nodeOf, const FollowedWindow& window);

    // Bounds-checked steps into a focus tree; null past the end or from null.
    static InputJoystickButtonContainerList* ChildList(const InputJoystickButtonContainerList* list, int index);
    static const InputJoystickButtonNode* NodeIn(const InputJoystickButtonContainerList* list, int index);
};
