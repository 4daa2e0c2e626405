#pragma once
// The players the user has in club mode, and how one is given to him. A player counts as the
// user's when he is on the acquired list or, once a club has been chosen, in the club's current
// record. A given player joins the acquired list once; once a club has been chosen he also joins
// the record's further players (once) and adds his grade points. Before any club is chosen only
// the list holds him: the club chooser brings the listed players into the chosen club.

#include <span>

namespace ClubModePlayers {

bool UserHas(int id);
void Give(std::span<const int> ids);
// The coins a player costs on the market (0 for a player without a readable record); what the
// user is paid instead of a player he has already.
int BuyMoney(int id);

}  // namespace ClubModePlayers
