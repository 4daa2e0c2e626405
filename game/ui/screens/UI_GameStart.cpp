/*
 * Fills the line-up screen for one team: flag, name, formation, and the names and shirt numbers of
 * starters and substitutes. OnShow takes the side from its arguments, TeamToShow finds that side's
 * record for the current game mode, and ShowPlayers writes the two rows of labels. The record's ID
 * also selects the flag and the shirt numbers.
 */
#include "game/ui/screens/UI_GameStart.h"

#include "engine/core/Log.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/SquadData.h"
#include "game/ui/framework/TeamPictures.h"

namespace {

using R = ReadTeamAndPlayerData;

using ScreenPattern::Write;

// Both the player and the name inside the record are optional; if either is missing the label is
// left blank.
std::string PlayerName(int id) {
    const std::optional<PlayerProperties> player = R::GetPlayerInitialData(id);
    return player && player->name ? *player->name : std::string();
}

// The shirt number of squad place `place` of the team; none for a team number out of range.
std::string ShirtNumber(int team, int place) {
    // Only the team is checked against the table. The place is used as given, so callers must keep
    // it within a squad's places.
    if (team < 0 || team >= SquadData::TeamCount) return "";
    return std::to_string(SquadData::TeamInitalNumber[static_cast<size_t>(team)][static_cast<size_t>(place)]);
}

// The players of a row of labels: ids from the record, numbers from the places from `firstPlace`.
template <size_t N>
void ShowPlayers(const std::array<engine::TextLabel*, N>& names, const std::array<engine::TextLabel*, N>& numbers,
                 const std::vector<int>& ids, int team, int firstPlace) {
    // The loop follows the labels, not the ids, so a shorter squad blanks the spare names instead
    // of leaving those of the team shown before. Numbers depend only on the place and are written
    // even then.
    for (size_t i = 0; i < N; ++i) {
        Write(names[i], i < ids.size() ? PlayerName(ids[i]) : std::string());
        Write(numbers[i], ShirtNumber(team, firstPlace + static_cast<int>(i)));
    }
}

}  // namespace

// The record's teamSquad is an index into this list, so the order is part of the data: 3 reads
// "4-3-3(1)" and 7 reads "5-3-2".
const std::array<std::string, 12> UI_GameStart::TeamSquad = {"4-4-2(1)",   "4-4-2(2)", "4-4-2(3)", "4-3-3(1)",
                                                             "4-3-3(2)",   "4-2-3-1(1)", "4-2-3-1(2)", "5-3-2",
                                                             "4-3-2-1",    "4-1-4-1",  "5-4-1",    "3-4-1-2"};

// The player's side uses the current data, the opponent the initial data under the number stored
// for the mode. Quick play draws its opponent from the club records, and any mode other than
// country or quick play counts as club.
std::optional<CountryTeamProperties> UI_GameStart::TeamToShow(ShowWhichTeam side) {
    const GameMode mode = GameData::ReadCurrentSelectWhichGameMode();
    if (side == ShowWhichTeam::ShowMyTeam) {
        switch (mode) {
            case GM_Country:
                return R::GetTeamCountryCurrentData();
            case GM_QuickPlay:
                return R::GetTeamQuickPlayCurrentData();
            default:
                return R::GetTeamClubCurrentData();
        }
    }
    switch (mode) {
        case GM_Country:
            return R::GetTeamCountryInitialData(GameData::ReadCountryOppsTeamNumber());
        case GM_QuickPlay:
            return R::GetTeamClubInitialData(GameData::ReadQuickPlayOppsTeamNumber());
        default:
            return R::GetTeamClubInitialData(GameData::ReadClubOppsTeamNumber());
    }
}

void UI_GameStart::OnShow(const UIShowArguments& arguments) {
    // Without a side in the arguments the last one shown is kept.
    if (const auto* side = std::get_if<ShowWhichTeam>(&arguments.content)) showWhichTeam = *side;
    const std::optional<CountryTeamProperties> team = TeamToShow(showWhichTeam);
    // Returning here leaves the labels as they were.
    if (!team) {
        engine::Log::Warning("UI_GameStart: no team record to show");
        return;
    }
    const bool countries = GameData::ReadCurrentSelectWhichGameMode() == GM_Country;
    if (guiTeamFlag != nullptr) guiTeamFlag->SetTexture(TeamPictures::Flag(countries, team->ID));
    Write(textTeamName, team->name);
    // An index outside the list, such as -1 or 12, gives an empty formation instead of reading
    // past the array.
    const bool knownFormation = team->teamSquad >= 0 && team->teamSquad < static_cast<int>(TeamSquad.size());
    Write(textTeamSquad, knownFormation ? TeamSquad[static_cast<size_t>(team->teamSquad)] : std::string());
    ShowPlayers(textStartingName, textStartingNumber, team->teammatesStarting, team->ID, 0);
    // Substitutes come after the starters in the number table, so their first label takes place
    // StartingCount.
    ShowPlayers(textSubstituteName, textSubstituteNumber, team->teammatesSubstitutes, team->ID, StartingCount);
}
