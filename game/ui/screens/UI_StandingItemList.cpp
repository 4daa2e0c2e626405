/*
 * Builds the table in a fixed order: layout, rows, contents, then places in the column. The
 * contents come from arrays that FillRows loads from storage before the first row reads them.
 */
#include "game/ui/screens/UI_StandingItemList.h"

#include "game/data/GameData.h"
#include "game/ui/screens/UI_StandingItem.h"

// MaxY grows by one row spacing for each row after the first: 0.18 * 31 - 0.82 = 4.76 for 32
// clubs.
TopToDownIteamPara UI_StandingItemList::Layout(engine::Camera* renderCamera) {
    return {
        .camNormalizedViewPortRect = {0.023f, 0.13f, 0.956f, 0.65f},
        .ItemNumber = kClubs,
        .renderCamera = renderCamera,
        .YSpacing = -0.18f,
        .MoveSpeed = 3.0f,
        .MaxY = -0.82f + 0.18f * (kClubs - 1),
    };
}

void UI_StandingItemList::Show(engine::Camera* renderCamera) {
    TakeLayout(Layout(renderCamera));
    CreateItems(kItemTemplate, kClubs);
    FillRows();
    PlaceInColumn();
}

void UI_StandingItemList::FillRows() {
    const int userClub = GameData::ReadMyClubTeamNumber();
    GameData::ReadClubModeLastRanking();
    GameData::ReadClubModeTeamCurrentRanking();
    GameData::ReadClubModeCurrentRanking();
    GameData::ReadClubModeW();
    GameData::ReadClubModeD();
    GameData::ReadClubModeL();
    GameData::ReadClubModeGA();
    GameData::ReadClubModeGF();
    for (size_t i = 0; i < items.size(); ++i) {
        auto* row = dynamic_cast<UI_StandingItem*>(items[i]);
        if (row == nullptr) continue;
        // This array maps a position to a club, while club_mode_team_current_ranking, used for the
        // movement, maps a club to its position.
        const int club = GameData::club_mode_current_ranking[i];
        const int position = static_cast<int>(i);
        // Position and row coincide because the full table starts at the top.
        row->SetClub(club, position, position, userClub);
        row->SetRecord(club);
        row->ShowRow();
    }
}
