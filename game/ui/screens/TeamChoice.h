#pragma once
// What the choosers store when the user settles on a team: a new World Cup for country n, a new
// league season for club n, the friendly pairing. Each stores everything before the chooser sends
// its screen request.

namespace TeamChoice {

// Country n leads a new cup: its initial record as the user's squad, a new group draw.
void StartWorldCup(int country);
// Club n starts a new season, even the club already managed, with the acquired players.
void StartSeason(int club);
// The friendly: the user's club with its initial record, and the opponent.
void StoreFriendly(int myClub, int opponentClub);

}  // namespace TeamChoice
