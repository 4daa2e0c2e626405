#pragma once
// The team record the line-up screen edits: the user's current record of the stored game mode
// (club league, World Cup or friendly), read and stored back at once after each change, and the
// ratings its players show, always base plus the mode's training gains (club gains in the
// league, World Cup gains in the cup, none in a friendly).

#include <optional>
#include <string_view>

#include "game/data/CountryTeamProperties.h"

namespace MySquadRecord {

std::optional<CountryTeamProperties> Read();
void Store(const CountryTeamProperties& record);

// The rating at the player's own position code; 0 for a player without a record.
int OwnRating(int playerID);
// The rating in a slot of that position code: the slot's weights, and × 0.9 (truncated) when the
// player's own code and the slot's begin with opposite side letters (L against R).
int SlotRating(int playerID, std::string_view slotCode);
// Whether the two codes begin with opposite side letters, upper or lower case.
bool OppositeSides(std::string_view own, std::string_view slot);

}  // namespace MySquadRecord
