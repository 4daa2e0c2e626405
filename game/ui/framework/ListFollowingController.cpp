/*
 * Links a focus move to a scrolled list: the focused node is matched to a list item by index, and
 * that item's object is handed to `following`, which scrolls on later updates.
 */
#include "game/ui/framework/ListFollowingController.h"

#include "engine/core/Object.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/TopToDownList.h"

void ListFollowingController::FollowItemOf(const InputJoystickButtonNode& node, TopToDownList* list,
                                           const std::function<const InputJoystickButtonNode*(int)>& nodeOf,
                                           const FollowedWindow& window) {
    // A null list counts as empty, so there is no index to look up in it.
    const int count = list != nullptr ? static_cast<int>(list->items.size()) : 0;
    const auto itemOf = [list](int i) -> engine::Object* {
        TopToDownListItem* item = list->items[static_cast<size_t>(i)];
        // A slot of the list may be null; it then yields no object.
        return item != nullptr ? &item->Owner() : nullptr;
    };
    const engine::Object* item = FocusListFollowing::FindItem(node, count, nodeOf, itemOf);
    // Without a match the call ends here and `following` gets no new target.
    if (item != nullptr) following.Follow(*item, list->Owner(), window);
}

// Null in gives null out, so steps can be nested without checks between them:
// NodeIn(ChildList(root, 1), 0) is null if any step fails.
InputJoystickButtonContainerList* ListFollowingController::ChildList(const InputJoystickButtonContainerList* list, int index) {
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->buttonLists.size())) return nullptr;
    return list->buttonLists[static_cast<size_t>(index)];
}

const InputJoystickButtonNode* ListFollowingController::NodeIn(const InputJoystickButtonContainerList* list, int index) {
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->buttonNodes.size())) return nullptr;
    return list->buttonNodes[static_cast<size_t>(index)];
}
