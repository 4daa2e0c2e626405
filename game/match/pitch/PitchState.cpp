/*
 * Names a phase by using its value as an index into a table, so the names must stand in the
 * enumeration's order.
 */
#include "game/match/pitch/PitchState.h"

#include <array>
#include <cstddef>

const char* PitchStateName(pitch_state state) {
    static constexpr std::array<const char*, 17> names{
        "GameStartState",       "GameServe",        "GamePlaying",          "GameBallKickOut",
        "GameEdgeReserve",      "GameMiddleReserve", "GameCornerReserve",    "GameGoalReserve",
        "GameIndirectFreeKick", "GameDirectFreeKick", "GamePenalties",       "GamePenaltyShootout",
        "GamePause",            "GameOver",          "GameOffside",          "GameFouled",
        "GameTutorial",
    };
    // Both ends are checked: 2 gives "GamePlaying", while -1 or 17 gives "unknown" instead of
    // reading outside the table.
    const int index = static_cast<int>(state);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "unknown";
}
