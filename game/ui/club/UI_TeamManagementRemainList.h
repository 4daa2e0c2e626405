#pragma once
// Team Management's remaining players: one row per player of the club outside the squad, drawn
// through the screen's camera and scrolled by dragging while the screen's buttons are on; its
// rows are never culled and take no taps of the list's own. Shown, the rows are sorted by rating,
// best first (a selection sort, so P 5, Q 5, R 9 are listed R, Q, P), the rank table keeps each
// row's slot in the record's other players, and the top row is expanded with its release button.

#include <vector>

#include "engine/render/Texture.h"
#include "game/data/CountryTeamProperties.h"
#include "game/ui/framework/TopToDownList.h"

class UI_TeamManagementRemain11Item;

class UI_TeamManagementRemainList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_TeamManagementRemainItem";

    UI_TeamManagementRemainList() : TopToDownList({.gate = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int players);
    void Show(engine::Camera* renderCamera, const CountryTeamProperties& record,
              const std::vector<engine::TexturePtr>& playerTag);
    void SortSubstuteItem();
    void ShowCurrentItenm(int itemNumber);
    // Releases the expanded row's player from the club record (his club gains zeroed, the
    // release reported, his id added once to the released players, whom a new club leaves out)
    // and rebuilds the rows; nothing when no row is expanded. Gives the released player's id, or
    // -1.
    int DeleteCurrentPlayer();
    UI_TeamManagementRemain11Item* Row(int index) const;
    int RowCount() const { return static_cast<int>(items.size()); }
    // The record slot of a row; -1 outside the rows.
    int SlotOf(int row) const;

    // Set on the template.
    std::vector<engine::TexturePtr> playerGrade;

    std::vector<int> uiTeamManagementRemainListRank;
    int ShowCurrentItem = -1;

private:
    void LayOut();

    std::vector<engine::TexturePtr> playerTag_;
};
