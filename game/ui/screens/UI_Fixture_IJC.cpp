/*
 * Translates between a round's index and its place in the four column lists, once to build the
 * nodes and once to find the focused one. The list's cells must exist before the graph is built,
 * since their number sets the number of nodes.
 */
#include "game/ui/screens/UI_Fixture_IJC.h"

#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/screens/ListFocusNodes.h"
#include "game/ui/screens/UI_FixtureItemList.h"

void UI_Fixture_IJC::CreateButtonRelative() {
    if (FixtureLists != nullptr && uiFixtureItemList != nullptr) {
        const std::vector<TopToDownListItem*>& cells = uiFixtureItemList->items;
        const int count = static_cast<int>(cells.size());
        for (int column = 0; column < kColumns; ++column) {
            if (InputJoystickButtonContainerList* list = ChildList(FixtureLists, column))
                ListFocusNodes::ClearNodes(*list, (count - column + kColumns - 1) / kColumns);
        }
        for (int i = 0; i < count; ++i) {
            InputJoystickButtonContainerList* list = ChildList(FixtureLists, i % kColumns);
            const TopToDownListItem* cell = cells[static_cast<size_t>(i)];
            if (list == nullptr) continue;
            ListFocusNodes::AddNode(*list, i / kColumns, cell != nullptr ? cell->mainChildTexture : nullptr,
                                    uiFixtureItemList->listItemPara.renderCamera, {{128, 128, 128, 50}, {128, 128, 128, 188}});
        }
    }
    // Called last, so the base class builds the graph with the nodes already in place.
    InputJoystickController::CreateButtonRelative();
}

void UI_Fixture_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0})) SetCurrentRunMode(next);
}

void UI_Fixture_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    // The same mapping as in building: index 13 is node 3 of column 1.
    FollowItemOf(node, uiFixtureItemList, [this](int i) { return NodeIn(ChildList(FixtureLists, i % kColumns), i / kColumns); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
