/*
 * Finds the pack for a formation, taking outside indexes to the nearest one.
 */
#include "game/ui/screens/LimitedBuyPlayerID.h"

#include <algorithm>

// An index of -1 gives pack 0, and 20 gives pack 11.
const LimitedBuyPlayerID::Pack& LimitedBuyPlayerID::PackOf(int formation) {
    return CanBuyPlayerID[static_cast<std::size_t>(std::clamp(formation, 0, FormationCount - 1))];
}
