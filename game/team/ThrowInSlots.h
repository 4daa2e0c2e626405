#pragma once
// Who takes a throw-in and who is meant to receive it, by the side's formation and flank: four
// slots of the live member list, the thrower first. The flank is the one of the side's left-named
// roles when the ball went out at x < 0 for a side defending the left half, or at x >= 0 for one
// defending the right half.

#include <array>

#include "game/match/tables/TeamFormation.h"

namespace ThrowInSlots {

using Slots = std::array<int, 4>;

// Slots beyond the table's formations give none (all -1).
Slots Of(team_formation formation, bool leftNamedFlank);

}  // namespace ThrowInSlots
