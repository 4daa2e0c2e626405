/*
 * Answers where a role stands in the formation from a constant table indexed by the role's numeric
 * value. The row order is therefore part of the data: moving a row, or renumbering the roles,
 * gives players another role's place without any compile error. The lookup returns a copy and does
 * not report a value that has no row.
 */
#include "game/player/PlayerRoleLines.h"

#include <array>
#include <cstddef>

#include "game/match/tables/GameRegion.h"

namespace {

using P = PlayerFourPosition;
using S = StandLeftOrRight;
using G = GameRegion;

// By role value 0 to 26.
constexpr std::array<RoleLine, 27> kRoleLines{{
    {5, G::standMiddle, S::Middle, P::forward},
    {5, G::wingerStandEdgeMiddle, S::Left, P::forward},
    {5, G::wingerStandEdgeMiddle, S::Right, P::forward},
    {4, G::wingerStandEdge, S::Left, P::forward},
    {4, G::wingerStandEdge, S::Right, P::forward},
    {4, G::midfielderStandEdge, S::Left, P::forward},
    {4, G::standMiddle, S::Middle, P::forward},
    {4, G::midfielderStandEdge, S::Right, P::forward},
    {3, G::midfielderStandEdge, S::Left, P::halfback},
    {3, G::midfielderStandEdge, S::Right, P::halfback},
    {3, G::standMiddle, S::Middle, P::halfback},
    {3, G::midfielderStandEdgeMiddle, S::Left, P::halfback},
    {3, G::midfielderStandEdgeMiddle, S::Right, P::halfback},
    {2, G::midfielderStandEdgeMiddle, S::Left, P::halfback},
    {2, G::standMiddle, S::Middle, P::halfback},
    {2, G::midfielderStandEdgeMiddle, S::Right, P::halfback},
    {1, G::centerBackStandEdge, S::Left, P::rearguard},
    {2, G::centerBackStandEdge, S::Left, P::rearguard},
    {1, G::centerBackStandEdge, S::Right, P::rearguard},
    {2, G::centerBackStandEdge, S::Right, P::rearguard},
    {1, G::centerBackStandEdgeMiddle, S::Left, P::rearguard},
    {1, G::centerBackStandEdgeMiddle, S::Right, P::rearguard},
    {1, G::standMiddle, S::Middle, P::rearguard},
    {0, G::standMiddle, S::Middle, P::goalKeeper},
    {0, G::standMiddle, S::Middle, P::goalKeeper},
    {0, G::standMiddle, S::Middle, P::goalKeeper},
    {0, G::standMiddle, S::Middle, P::goalKeeper},
}};

}  // namespace

RoleLine LineOfRole(PlayerRole role) {
    // The unsigned index lets one comparison cover both ends, since a negative value becomes a
    // very large one.
    const auto index = static_cast<std::size_t>(role);
    // A value of 27 or more gets the same line, base, side and kind as the keeper.
    return index < kRoleLines.size() ? kRoleLines[index] : RoleLine{0, G::standMiddle, S::Middle, P::goalKeeper};
}
