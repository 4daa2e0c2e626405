#pragma once
// The players the user has in club mode, and how one is given to him. A player counts as the
// user's when he is on the acquired list or, once a club has been chosen, in the club's current
// record. A given player joins the acquired list once; once a club has been chosen he also joins
// the record's further players (once) and adds his grade points. Before any club is chosen only
// the list holds him: the club chooser brings the listed players into the chosen club.

#include <span>
#include <vector>

#include "game/data/CountryTeamProperties.h"

namespace ClubModePlayers {

// The record with the acquired players appended to its other players, in their stored order:
// each once, none that is released or already in the record, and no more than the record has
// room for (the rest stay acquired, with a warning).
CountryTeamProperties WithAcquiredPlayers(CountryTeamProperties record, const std::vector<int>& acquired,
                                          const std::vector<int>& released);
// The same with the stored acquired and released players.
CountryTeamProperties WithAcquiredPlayers(CountryTeamProperties record);

bool UserHas(int id);
// Players beyond the record's room (OtherTeammatesLimit) stay on the acquired list only.
void Give(std::span<const int> ids);
// Whether the club's record has room for that many more further players; true before a club is
// chosen, and when the record cannot be read (the acquired list then holds them).
bool HasRoomFor(int players);
// The coins a player costs on the market (0 for a player without a readable record); what the
// user is paid instead of a player he has already.
int BuyMoney(int id);

}  // namespace ClubModePlayers
