/*
 * Fills the template's rows from the loaded ranking, using a window that follows the user's club
 * but stops at both ends of the table.
 */
#include "game/ui/screens/UI_CareerStandingList.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/ui/screens/UI_StandingItem.h"

int UI_CareerStandingList::FirstShown(int p) {
    // With 32 clubs, p = 30 gives 28, clamped to 27, so positions 27 to 31 appear and the club
    // stands in the fourth row.
    return std::clamp(p - kRows / 2, 0, GameData::TeamCount - kRows);
}

void UI_CareerStandingList::Show() {
    const int userClub = GameData::Club_Team_Group[0];
    const int first = FirstShown(GameData::club_mode_team_current_ranking[static_cast<size_t>(userClub)]);
    for (int i = 0; i < kRows && i < static_cast<int>(uiStandingItems.size()); ++i) {
        UI_StandingItem* row = uiStandingItems[static_cast<size_t>(i)];
        if (row == nullptr) continue;
        const int position = first + i;
        row->SetClub(GameData::club_mode_current_ranking[static_cast<size_t>(position)], position, i, userClub);
        row->ShowRow();
    }
}
