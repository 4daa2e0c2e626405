/*
 * Keeps one focus node per table row and scrolls the table after the focus moves. Building fills
 * child list 0 from the table's current items; a later move passes the new node through
 * SetCurrentRunMode to the list-following base. Node i must stand for item i, because the scroll
 * looks nodes up by item index.
 */
#include "game/ui/screens/UI_Standing_IJC.h"

#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/screens/ListFocusNodes.h"
#include "game/ui/screens/UI_StandingItem.h"
#include "game/ui/screens/UI_StandingItemList.h"

void UI_Standing_IJC::CreateButtonRelative() {
    InputJoystickButtonContainerList* rows = ChildList(IJBCL, 0);
    if (rows != nullptr && uiStandingItemList != nullptr) {
        const std::vector<TopToDownListItem*>& items = uiStandingItemList->items;
        ListFocusNodes::ClearNodes(*rows, static_cast<int>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            auto* row = dynamic_cast<UI_StandingItem*>(items[i]);
            // An item that is no UI_StandingItem still gets a node, with a null texture, so the
            // later indexes don't shift.
            ListFocusNodes::AddNode(*rows, static_cast<int>(i), row != nullptr ? row->guiBKForInputJoystick : nullptr,
                                    uiStandingItemList->listItemPara.renderCamera, {{128, 128, 128, 0}, {128, 128, 128, 90}});
        }
    }
    // Runs last, so that the base works on the new nodes.
    InputJoystickController::CreateButtonRelative();
}

void UI_Standing_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0})) SetCurrentRunMode(next);
}

void UI_Standing_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiStandingItemList, [this](int i) { return NodeIn(ChildList(IJBCL, 0), i); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
