#pragma once
// The formation line (0 the keeper to 5 the forwards) and the line kind of every role; the
// referees stand on line 0 as goalKeeper.

#include "game/match/tables/PlayerRole.h"
#include "game/player/PlayerFourPosition.h"

struct RoleLine {
    int zLine;
    PlayerFourPosition lineKind;
};

RoleLine LineOfRole(PlayerRole role);
