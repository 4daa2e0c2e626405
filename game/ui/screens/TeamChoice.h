#pragma once
// What the choosers store when the user settles on a team: a new World Cup for country n, a new
// league season for club n, the friendly pairing. Each stores everything before the chooser sends
// its screen request.

#include <vector>

#include "game/data/CountryTeamProperties.h"

namespace TeamChoice {

// The record with the acquired players appended to its other players, in their stored order:
// each once, none that is released or already in the record.
CountryTeamProperties WithAcquiredPlayers(CountryTeamProperties record, const std::vector<int>& acquired,
                                          const std::vector<int>& released);

// Country n leads a new cup: its initial record as the user's squad, a new group draw.
void StartWorldCup(int country);
// Club n starts a new season, even the club already managed, with the acquired players.
void StartSeason(int club);
// The friendly: the user's club with its initial record, and the opponent.
void StoreFriendly(int myClub, int opponentClub);

}  // namespace TeamChoice
