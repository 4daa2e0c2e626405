#pragma once
// The formation line (0 the keeper to 5 the forwards), the base x of the stand position, the side
// and the line kind of every role; the keeper and the referees stand on line 0, in the middle, as
// goalKeeper.

#include "game/match/tables/PlayerRole.h"
#include "game/player/PlayerFourPosition.h"
#include "game/player/StandLeftOrRight.h"

struct RoleLine {
    int zLine;
    float xBase;
    StandLeftOrRight side;
    PlayerFourPosition lineKind;
};

RoleLine LineOfRole(PlayerRole role);
