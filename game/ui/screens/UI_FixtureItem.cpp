/*
 * Fills one cell from the season tables in GameData, which the caller must have loaded.
 */
#include "game/ui/screens/UI_FixtureItem.h"

#include <string>

#include "game/data/GameData.h"
#include "game/ui/screens/CompetitionTeams.h"

void UI_FixtureItem::SetRound(int round, int played) {
    using CompetitionTeams::SetText;
    const auto r = static_cast<size_t>(round);
    CompetitionTeams::SetText(guiRoundNumber, std::to_string(round));
    const bool atHome = GameData::Club_We_Is_Home_Field[r];
    const int user = GameData::Club_Team_Group[0];
    // Entry 0 holds the user's club, so round r finds its opponent at entry r.
    const int opponent = GameData::Club_Team_Group[r];
    const int myGoals = GameData::Club_We_Score_My[r];
    const int theirGoals = GameData::Club_We_Score_Opp[r];
    CompetitionTeams::ShowClub(atHome ? user : opponent, guiTeamFlag1, guiTextName1, "UI_FixtureItem");
    CompetitionTeams::ShowClub(atHome ? opponent : user, guiTeamFlag2, guiTextName2, "UI_FixtureItem");
    // Rounds count from 1: with 4 played, round 4 shows its score and round 5 a dash. An away
    // round lost 1:2 by the user reads 2 on the left, 1 on the right.
    const bool isPlayed = round - 1 < played;
    SetText(guiTextScore1, isPlayed ? std::to_string(atHome ? myGoals : theirGoals) : "-");
    SetText(guiTextScore2, isPlayed ? std::to_string(atHome ? theirGoals : myGoals) : "-");
}
