/*
 * Turns a club's stored results into one table row. SetClub and SetRecord write the labels from
 * the GameData arrays, which must be loaded beforehand. SetClub also keeps the flags that
 * ApplyLook later turns into visible marks, so a row is filled before it is shown.
 */
#include "game/ui/screens/UI_StandingItem.h"

#include <cstdlib>
#include <string>

#include "engine/core/Object.h"
#include "game/data/GameData.h"
#include "game/ui/screens/CompetitionTeams.h"

namespace {

constexpr const char* kScreen = "UI_StandingItem";

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void UI_StandingItem::SetClub(int club, int position, int row, int userClub) {
    using CompetitionTeams::SetText;
    const bool valid = CompetitionTeams::ShowClub(club, guiTeamFlag, textTeamName, kScreen);
    SetText(textRanking, std::to_string(position + 1));
    // Index 0 only keeps k in range for an invalid club; the reads below are guarded by valid.
    const size_t k = valid ? static_cast<size_t>(club) : 0;
    // A win counts 3 and a draw 1: 5 wins and 2 draws give 17.
    SetText(textPoints, valid ? std::to_string(3 * GameData::club_mode_W[k] + GameData::club_mode_D[k]) : "");
    // A smaller ranking is a higher place, so the old one minus the new one is positive for a
    // climb: from 7 to 4 gives 3 and the up mark.
    const int moved = valid ? GameData::club_mode_team_last_ranking[k] - GameData::club_mode_team_current_ranking[k] : 0;
    showUpDown = moved > 0 ? ShowRankingUpDown::ShowUp : moved < 0 ? ShowRankingUpDown::ShowDown : ShowRankingUpDown::ShowNull;
    SetText(textRankingLittle, moved == 0 ? "" : std::to_string(std::abs(moved)));
    showBackground = row % 2 == 0;
    ShowMyTeamBack = valid && club == userClub;
}

void UI_StandingItem::SetRecord(int club) {
    using CompetitionTeams::SetText;
    // An invalid club leaves the record labels as they were.
    if (!CompetitionTeams::IsTeam(club, kScreen)) return;
    const auto k = static_cast<size_t>(club);
    SetText(textW, std::to_string(GameData::club_mode_W[k]));
    SetText(textD, std::to_string(GameData::club_mode_D[k]));
    SetText(textL, std::to_string(GameData::club_mode_L[k]));
    SetText(textGD, std::to_string(GameData::club_mode_GF[k] - GameData::club_mode_GA[k]));
}

void UI_StandingItem::ApplyLook() {
    // This only ever hides the stripe; showing it relies on the row's descendants having been
    // activated just before.
    if (showBackground) SetActive(objectBackground, false);
    SetActive(objectMyTeamBack, ShowMyTeamBack);
    SetActive(objectGUIUp, showUpDown == ShowRankingUpDown::ShowUp);
    SetActive(objectGUIDown, showUpDown == ShowRankingUpDown::ShowDown);
}
