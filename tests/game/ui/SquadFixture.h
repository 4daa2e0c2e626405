#pragma once
// A club squad of the fixture's own players, stored as the current record of a mode: starters
// 1 to 11 (each with the code of his slot in formation 0), substitutes 12 to 18 and further
// players 19 to 22, every one with attributes of his own so that ratings differ.

#include <string>
#include <vector>

#include "game/data/CountryTeamProperties.h"
#include "game/data/GameMode.h"
#include "game/data/PlayerAddProperties.h"

namespace squadtest {

inline constexpr int kFirstSub = 12;
inline constexpr int kFirstOther = 19;
inline constexpr int kOthers = 4;

// Stores player `id` with that code, attributes from `level` and grade.
void StorePlayer(int id, const std::string& stand, int level, int grade = 0);
// Stores the 22 players and the squad as the mode's current record (and the mode itself).
CountryTeamProperties StoreSquad(GameMode mode);
CountryTeamProperties Stored(GameMode mode);
void StoreGains(GameMode mode, const PlayerAddProperties& gains);

}  // namespace squadtest
