#pragma once
// Team Management's starting eleven and substitutes: a fixed column of rows made from
// "UIPrefab/UI_TeamManagementStarting11Item" under the list, row i at startPosition + (0,
// YSpacing × i), odd rows with the stripe, row i showing the record's slot i.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Texture.h"

class UI_TeamManagementStarting11Item;

class TeamManagementFixedList : public engine::Component {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_TeamManagementStarting11Item";

    // The rows of the record's ids; the tables give the rows' tag and grade pictures.
    void CreateItems(const std::vector<int>& ids, const std::vector<engine::TexturePtr>& playerTag,
                     const std::vector<engine::TexturePtr>& playerGrade);
    void EnableButtons() { SetButtons(true); }
    void DisableButtons() { SetButtons(false); }
    UI_TeamManagementStarting11Item* Row(int index) const;
    int RowCount() const { return static_cast<int>(rows.size()); }

    engine::Vector3 startPosition;
    float YSpacing = -0.061f;

protected:
    explicit TeamManagementFixedList(engine::Vector3 start) : startPosition(start) {}
    std::vector<UI_TeamManagementStarting11Item*> rows;

private:
    void SetButtons(bool enabled);
};

class UI_TeamManagementStarting11List : public TeamManagementFixedList {
public:
    UI_TeamManagementStarting11List() : TeamManagementFixedList({0.0f, 0.0f, 0.0f}) {}

    // Set on the template: the grade backgrounds of the starting and the substitute rows.
    std::vector<engine::TexturePtr> playerGrade;
};

class UI_TeamManagementSubstitutesList : public TeamManagementFixedList {
public:
    UI_TeamManagementSubstitutesList() : TeamManagementFixedList({0.27f, 0.0f, 0.0f}) {}
};
