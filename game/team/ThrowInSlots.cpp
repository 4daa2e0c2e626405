/*
 * Looks up the four throw-in slots for a formation and flank in a fixed table. The enum value is
 * the row index, so the rows must keep the order of team_formation, and a new formation needs a
 * row of its own. For formation 0 on the left-named flank the result is 5, 6, 1, 9, with slot 5
 * throwing.
 */
#include "game/team/ThrowInSlots.h"

#include <cstddef>

namespace ThrowInSlots {

namespace {

struct Row {
    Slots leftNamedFlank;
    Slots otherFlank;
};

// By formation, in the order of team_formation.
constexpr std::array<Row, 12> kRows{{
    {{5, 6, 1, 9}, {8, 4, 7, 10}},
    {{6, 5, 8, 1}, {7, 5, 8, 4}},
    {{5, 9, 1, 7}, {6, 10, 4, 8}},
    {{5, 1, 8, 6}, {7, 4, 10, 6}},
    {{6, 5, 8, 1}, {7, 5, 10, 4}},
    {{5, 7, 1, 10}, {6, 9, 4, 10}},
    {{5, 7, 1, 8}, {6, 7, 4, 10}},
    {{6, 4, 9, 1}, {8, 5, 10, 3}},
    {{6, 7, 10, 5}, {9, 8, 10, 5}},
    {{6, 7, 10, 5}, {9, 8, 10, 5}},
    {{4, 6, 1, 10}, {5, 7, 3, 10}},
    {{6, 4, 8, 1}, {7, 5, 8, 3}},
}};

}  // namespace

Slots Of(team_formation formation, bool leftNamedFlank) {
    const auto index = static_cast<size_t>(formation);
    // The cast to size_t turns a negative value into a huge one, so this single test catches both
    // ends. Callers must check for -1 before indexing a member list.
    if (index >= kRows.size()) return {-1, -1, -1, -1};
    return leftNamedFlank ? kRows[index].leftNamedFlank : kRows[index].otherFlank;
}

}  // namespace ThrowInSlots
