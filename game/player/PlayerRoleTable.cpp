/*
 * Maps a body's role to its place in the formation by indexing a constant table with the role's
 * numeric value. A value beyond the table is logged and answered with the keeper's row, so a
 * caller always gets a usable row. The table never changes after compilation, and the references
 * handed out point straight into it.
 */
#include "game/player/PlayerRoleTable.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "game/match/tables/GameRegion.h"

namespace {

using G = GameRegion;
using P = PlayerFourPosition;
using S = StandLeftOrRight;

// Rows must stand in the order of the PlayerRole values, as the lookup does not read the role
// names beside them. An extra row fails to compile, but a missing one does not: the last row would
// then be zero-filled. The x base is the same for left and right, so the side must be read with
// it: left_back and right_back differ in nothing else.
constexpr std::array<PlayerRoleRow, PlayerRoleTable::RoleCount> kRows{{
    {5, G::standMiddle, S::Middle, P::forward},                   // center_forward
    {5, G::wingerStandEdgeMiddle, S::Left, P::forward},           // left_center_winger
    {5, G::wingerStandEdgeMiddle, S::Right, P::forward},          // right_center_winger
    {4, G::wingerStandEdge, S::Left, P::forward},                 // left_winger
    {4, G::wingerStandEdge, S::Right, P::forward},                // right_winger
    {4, G::midfielderStandEdge, S::Left, P::forward},             // left_attacking_midfielder
    {4, G::standMiddle, S::Middle, P::forward},                   // attacking_midfielder
    {4, G::midfielderStandEdge, S::Right, P::forward},            // right_attacking_midfielder
    {3, G::midfielderStandEdge, S::Left, P::halfback},            // left_midfielder
    {3, G::midfielderStandEdge, S::Right, P::halfback},           // right_midfielder
    {3, G::standMiddle, S::Middle, P::halfback},                  // midfielder
    {3, G::midfielderStandEdgeMiddle, S::Left, P::halfback},      // left_center_midfielder
    {3, G::midfielderStandEdgeMiddle, S::Right, P::halfback},     // right_center_midfielder
    {2, G::midfielderStandEdgeMiddle, S::Left, P::halfback},      // left_defending_midfielder
    {2, G::standMiddle, S::Middle, P::halfback},                  // defending_midfielder
    {2, G::midfielderStandEdgeMiddle, S::Right, P::halfback},     // right_defending_midfielder
    {1, G::centerBackStandEdge, S::Left, P::rearguard},           // left_back
    {2, G::centerBackStandEdge, S::Left, P::rearguard},           // left_WingerBack
    {1, G::centerBackStandEdge, S::Right, P::rearguard},          // right_back
    {2, G::centerBackStandEdge, S::Right, P::rearguard},          // right_WingerBack
    {1, G::centerBackStandEdgeMiddle, S::Left, P::rearguard},     // left_center_back
    {1, G::centerBackStandEdgeMiddle, S::Right, P::rearguard},    // right_center_back
    {1, G::standMiddle, S::Middle, P::rearguard},                 // center_back
    {0, G::standMiddle, S::Middle, P::goalKeeper},                // goal_keeper
    {0, G::standMiddle, S::Middle, P::goalKeeper},                // top_referee
    {0, G::standMiddle, S::Middle, P::goalKeeper},                // down_referee
    {0, G::standMiddle, S::Middle, P::goalKeeper},                // main_referee
}};

// Taken from the enum value and not written as a number, so the fallback follows the keeper if the
// roles are renumbered together with their rows.
constexpr std::size_t kKeeperRow = static_cast<std::size_t>(PlayerRole::goal_keeper);

}  // namespace

// The reference stays valid for the whole run, so callers may keep it.
const PlayerRoleRow& PlayerRoleTable::RowOf(PlayerRole role) {
    // A negative role turns into a huge unsigned index, so the single test below rejects it along
    // with values past the end.
    const auto index = static_cast<std::size_t>(role);
    if (index < kRows.size()) return kRows[index];
    // Logged on every such lookup, with the value as a signed number so that a negative one stays
    // readable.
    engine::Log::Warning("Player: role " + std::to_string(static_cast<int>(role)) +
                         " is not in the role table; the body takes the keeper's line");
    return kRows[kKeeperRow];
}
