/*
 * Gathers everything a match is built from, or nothing at all. Read takes the selected mode, looks
 * up that mode's row of reader functions in TeamsOf, and then fetches the user's squad, the
 * opponent and the length through it. A missing current record only gives a warning, while a team
 * that cannot be read ends in an empty result.
 */
#include "game/match/pitch/MatchRecords.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"

namespace {

using TeamByNumber = std::optional<CountryTeamProperties> (*)(int);
using StoredNumber = int (*)();

// Where each mode keeps its teams.
struct ModeTeams {
    // Used only in the log lines.
    const char* name;
    TeamByNumber initial;
    StoredNumber userNumber;
    StoredNumber opponentNumber;
    StoredNumber matchLength;
};

const ModeTeams& TeamsOf(GameMode mode) {
    using R = ReadTeamAndPlayerData;
    // The rows hold functions, not values, so the numbers are read from the store again for each
    // match although the rows are built once.
    static const ModeTeams club{"club", &R::GetTeamClubInitialData, &GameData::ReadMyClubTeamNumber,
                                &GameData::ReadClubOppsTeamNumber, &GameData::ReadSettingSystemGameTime};
    static const ModeTeams country{"World Cup", &R::GetTeamCountryInitialData, &GameData::ReadMyCountryTeamNumber,
                                   &GameData::ReadCountryOppsTeamNumber, &GameData::ReadSettingSystemGameTime};
    // Shares the club reader but has its own team numbers and match length.
    static const ModeTeams quickPlay{"quick play", &R::GetTeamClubInitialData, &GameData::ReadQuickPlayMyTeamNumber,
                                     &GameData::ReadQuickPlayOppsTeamNumber, &GameData::ReadQuickPlayGameTime};
    switch (mode) {
        case GM_Country:
            return country;
        case GM_QuickPlay:
            return quickPlay;
        // Club mode and any value not listed above end up here.
        default:
            return club;
    }
}

}  // namespace

std::optional<MatchRecords> MatchRecords::Read() {
    MatchRecords records;
    records.mode = GameData::ReadCurrentSelectWhichGameMode();
    const ModeTeams& teams = TeamsOf(records.mode);

    // Not a reason to stop: Squad below falls back to the team's own squad.
    if (!UserTeamRecord::IsStored(records.mode)) {
        engine::Log::Warning(std::string("Match set-up: no current ") + teams.name + " team record; team " +
                             std::to_string(teams.userNumber()) + " starts from its initial record");
    }
    const std::optional<CountryTeamProperties> user = UserTeamRecord::Squad(records.mode);
    if (!user) {
        engine::Log::Error(std::string("Match set-up: the user's ") + teams.name +
                           " team record cannot be read; no match");
        return std::nullopt;
    }
    const int opponentNumber = teams.opponentNumber();
    std::optional<CountryTeamProperties> opponent = teams.initial(opponentNumber);
    if (!opponent) {
        engine::Log::Error(std::string("Match set-up: the opponent's ") + teams.name + " team record " +
                           std::to_string(opponentNumber) + " cannot be read; no match");
        return std::nullopt;
    }
    // Filled only once both teams are there, so a caller never gets a half-filled record.
    records.user = *user;
    records.opponent = *opponent;
    records.matchLength = static_cast<float>(teams.matchLength());
    return records;
}
