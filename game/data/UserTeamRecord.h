#pragma once
// The user's current team record of each game mode (the league club, the World Cup country, the
// friendly club), and the squad his side has when that record cannot be read: his team's own squad,
// rebuilt from its initial record.
//
// A screen changes and writes back only a record it has read whole (Read); what it shows and
// what a match plays may come from the rebuilt squad (Squad). A stored record that cannot be read
// is never written over by anything but a new choice of team.

#include <optional>

#include "game/data/CountryTeamProperties.h"
#include "game/data/GameMode.h"

namespace UserTeamRecord {

// Whether a current record is stored for the mode, readable or not.
bool IsStored(GameMode mode);
// The current record, read whole; none while none is stored or when the stored one cannot be
// read (the read logs why).
std::optional<CountryTeamProperties> Read(GameMode mode);
void Write(GameMode mode, const CountryTeamProperties& record);

// The user's team's own squad: the initial record of the team he chose for the mode, in the
// league with the players he has acquired there.
std::optional<CountryTeamProperties> OwnSquad(GameMode mode);
// The current record, or his team's own squad while none is stored or, with a warning, when the
// stored one cannot be read; none when neither can be read.
std::optional<CountryTeamProperties> Squad(GameMode mode);
// The squad a screen shows: Squad, or a record of no players at all when none can be read.
CountryTeamProperties ShownSquad(GameMode mode);
// Stores the team's own squad as the current record when none is stored; a stored record that
// cannot be read is left as it is.
void StoreOwnSquadWhenNone(GameMode mode);

}  // namespace UserTeamRecord
