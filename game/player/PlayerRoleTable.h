#pragma once
// What a body's role decides when InitPlayer builds its entity: the formation line (0 the keeper
// to 5 the forwards), the base x of the stand position (unsigned), the side and the line kind.
// The keeper and the referees stand on line 0 in the middle as goalKeeper.

#include "game/match/tables/PlayerRole.h"
#include "game/player/PlayerFourPosition.h"
#include "game/player/StandLeftOrRight.h"

struct PlayerRoleRow {
    int zLine;
    float xBaseStandPos;
    StandLeftOrRight side;
    PlayerFourPosition lineKind;
};

class PlayerRoleTable {
public:
    static constexpr int RoleCount = 27;

    // The row of a role; a value outside the table gets the keeper's row and a warning.
    static const PlayerRoleRow& RowOf(PlayerRole role);
    static bool IsReferee(PlayerRole role) {
        return role >= PlayerRole::top_referee && role <= PlayerRole::main_referee;
    }
};
