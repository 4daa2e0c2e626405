/*
 * Builds a fixed column of rows from a template and hands them out by index. CreateItems destroys
 * the old rows and makes one per id, keeping a null entry where no row could be made, so that
 * index i means the same in rows and in ids. Row and SetButtons both allow for those nulls.
 */
#include "game/ui/club/UI_TeamManagementStarting11List.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/ui/club/UI_TeamManagementStarting11Item.h"
#include "game/ui/framework/MyButton.h"

void TeamManagementFixedList::CreateItems(const std::vector<int>& ids, const std::vector<engine::TexturePtr>& playerTag,
                                          const std::vector<engine::TexturePtr>& playerGrade) {
    for (UI_TeamManagementStarting11Item* row : rows)
        if (row != nullptr) engine::Scene::Destroy(&row->Owner());
    // Filled with nulls up front, so leaving the loop early still gives valid entries for the ids
    // not reached.
    rows.assign(ids.size(), nullptr);
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::Object* object = engine::Templates::Instantiate(kItemTemplate, &Owner());
        if (object == nullptr) break;
        UI_TeamManagementStarting11Item* row = object->Get<UI_TeamManagementStarting11Item>();
        rows[i] = row;
        if (row == nullptr) continue;
        engine::Transform& place = row->GetTransform();
        // With the default spacing of -0.061, row 2 lies 0.122 below the start; the template's z
        // is kept.
        place.SetLocalPosition({startPosition.x, startPosition.y + YSpacing * static_cast<float>(i), place.LocalPosition().z});
        // Set before Redraw, which reads the flag.
        row->showBackground = i % 2 == 1;
        row->Redraw();
        row->UpdatePlayerInfo(ids[i], playerTag, playerGrade);
    }
}

UI_TeamManagementStarting11Item* TeamManagementFixedList::Row(int index) const {
    return index >= 0 && index < RowCount() ? rows[static_cast<size_t>(index)] : nullptr;
}

void TeamManagementFixedList::SetButtons(bool enabled) {
    for (UI_TeamManagementStarting11Item* row : rows)
        if (row != nullptr && row->bt_Choose != nullptr)
            row->bt_Choose->buttonState = enabled ? ButtonState::Normal : ButtonState::Disable;
}
