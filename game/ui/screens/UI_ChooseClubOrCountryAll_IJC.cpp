/*
 * Turns the grid's cells into focus nodes and keeps the focused one in view. CreateButtonRelative
 * empties the row lists and refills them from the present cells before the base class sets itself
 * up; later focus moves pass through OnFocusMoved to SetCurrentRunMode, which scrolls the grid.
 * The cell-to-node mapping is written out in both places, so the two must change together.
 */
#include "game/ui/screens/UI_ChooseClubOrCountryAll_IJC.h"

#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/ListFocusNodes.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllItem.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"

void UI_ChooseClubOrCountryAll_IJC::CreateButtonRelative() {
    if (uiChooseClubOrCountryAllList != nullptr) {
        // Rows are emptied before the refill, so nodes from an earlier build do not stay beside
        // the new ones.
        for (int row = 0; row < kRowLists; ++row)
            if (InputJoystickButtonContainerList* list = ChildList(IJBCL, row)) ListFocusNodes::ClearNodes(*list, kCellsPerRow);
        const std::vector<TopToDownListItem*>& cells = uiChooseClubOrCountryAllList->items;
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            // Cell 13 becomes node 1 of row list 3, as 13 / 4 = 3 and 13 % 4 = 1.
            InputJoystickButtonContainerList* list = ChildList(IJBCL, i / kCellsPerRow);
            auto* cell = dynamic_cast<UI_ChooseClubOrCountryAllItem*>(cells[static_cast<size_t>(i)]);
            if (list == nullptr || cell == nullptr) continue;
            engine::ScreenTexture* background =
                cell->objectBackGround != nullptr ? cell->objectBackGround->Get<engine::ScreenTexture>() : nullptr;
            engine::Camera* camera = cell->bt_Choose != nullptr ? cell->bt_Choose->renderCam : nullptr;
            if (InputJoystickButtonNode* node =
                    ListFocusNodes::AddNode(*list, i % kCellsPerRow, background, camera, {{128, 128, 128, 128}, {64, 64, 64, 128}}))
                node->button = cell->bt_Choose;
        }
    }
    // The base setup needs the nodes in place, so it follows the loop.
    InputJoystickController::CreateButtonRelative();
    if (uiChooseClubOrCountryAllList != nullptr) {
        engine::Transform& grid = uiChooseClubOrCountryAllList->GetTransform();
        const engine::Vector3 at = grid.LocalPosition();
        // Set last, so the grid starts at YAllMax whatever the setup did to its height.
        grid.SetLocalPosition({at.x, YAllMax, at.z});
    }
}

void UI_ChooseClubOrCountryAll_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    const int row = IJBCL->currentFocusIndex;
    // Focus on a root entry past the grid rows leaves the scroll position alone.
    if (row >= 0 && row < kRowLists) SetCurrentRunMode(next);
}

void UI_ChooseClubOrCountryAll_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiChooseClubOrCountryAllList,
                 [this](int i) { return NodeIn(ChildList(IJBCL, i / kCellsPerRow), i % kCellsPerRow); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
