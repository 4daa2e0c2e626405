/*
 * Gives the three game modes one set of operations on the user's team record. A table of function
 * pointers per mode names the calls that fetch, parse, write and rebuild the record, and the
 * public functions pick their row and call through it. Squad tries the current record first and
 * falls back to the rebuilt squad, and ShownSquad adds an empty record as the last resort.
 */
#include "game/data/UserTeamRecord.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/ClubModePlayers.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"

namespace UserTeamRecord {

namespace {

using R = ReadTeamAndPlayerData;

// Where each mode keeps its current record and the team it stands for.
struct ModeRecord {
    const char* name;
    // The raw text, kept apart from the parsed read so that a missing record can be told from an
    // unreadable one.
    std::string (*storedText)();
    std::optional<CountryTeamProperties> (*current)();
    void (*write)(const CountryTeamProperties&);
    // Takes the team number that teamNumber returns; the two must refer to the same kind of team,
    // club or country.
    std::optional<CountryTeamProperties> (*initial)(int);
    int (*teamNumber)();
};

const ModeRecord& Of(GameMode mode) {
    static const ModeRecord club{"club", &GameData::ReadMyClubTeamCurrentData, &R::GetTeamClubCurrentData,
                                 &R::SetTeamClubCurrentData, &R::GetTeamClubInitialData,
                                 &GameData::ReadMyClubTeamNumber};
    static const ModeRecord country{"World Cup", &GameData::ReadMyCountryTeamCurrentData, &R::GetTeamCountryCurrentData,
                                    &R::SetTeamCountryCurrentData, &R::GetTeamCountryInitialData,
                                    &GameData::ReadMyCountryTeamNumber};
    // Quick play is played with clubs, so it shares the club mode's initial records but has its
    // own current record and team number.
    static const ModeRecord quickPlay{"quick play", &GameData::ReadMyQuickPlayTeamCurrentData,
                                      &R::GetTeamQuickPlayCurrentData, &R::SetTeamQuickPlayCurrentData,
                                      &R::GetTeamClubInitialData, &GameData::ReadQuickPlayMyTeamNumber};
    switch (mode) {
        case GM_Country: return country;
        case GM_QuickPlay: return quickPlay;
        // A mode other than country or quick play uses the club row.
        default: return club;
    }
}

}  // namespace

bool IsStored(GameMode mode) { return !Of(mode).storedText().empty(); }

std::optional<CountryTeamProperties> Read(GameMode mode) { return Of(mode).current(); }

void Write(GameMode mode, const CountryTeamProperties& record) { Of(mode).write(record); }

std::optional<CountryTeamProperties> OwnSquad(GameMode mode) {
    std::optional<CountryTeamProperties> squad = Of(mode).initial(Of(mode).teamNumber());
    // Tests the mode, not the row: quick play starts from the same club records but gets no
    // acquired players.
    if (squad && mode == GM_Club) squad = ClubModePlayers::WithAcquiredPlayers(*squad);
    return squad;
}

std::optional<CountryTeamProperties> Squad(GameMode mode) {
    if (std::optional<CountryTeamProperties> current = Read(mode)) return current;
    // Reached when the read gave nothing. A record that was simply not stored yet is normal and
    // falls through without a warning.
    if (IsStored(mode)) {
        engine::Log::Warning(std::string("the user's ") + Of(mode).name +
                             " team record cannot be read; his team's own squad stands in for it, and the record "
                             "is kept as it is");
    }
    return OwnSquad(mode);
}

CountryTeamProperties ShownSquad(GameMode mode) {
    if (std::optional<CountryTeamProperties> squad = Squad(mode)) return *squad;
    CountryTeamProperties nobody;
    // Both lists are cleared explicitly, so the result has no players whatever a new record starts
    // with.
    nobody.teammatesStarting.clear();
    nobody.teammatesSubstitutes.clear();
    return nobody;
}

void StoreOwnSquadWhenNone(GameMode mode) {
    // Tests for stored text rather than a successful Read, since the latter would let an
    // unreadable record be overwritten. If no squad can be built, nothing is written.
    if (IsStored(mode)) return;
    if (const std::optional<CountryTeamProperties> squad = OwnSquad(mode)) Write(mode, *squad);
}

}  // namespace UserTeamRecord
