#pragma once
// Where a marked attacker stands, seen from the defender's goal: beyond the midfield band, in it,
// in the defender's own third, or in his own penalty area.

enum class DefendedPlayerStandArea : int { forwardArea = 0, midfieldArea = 1, backwardArea = 2, BigExclusionArea = 3 };
