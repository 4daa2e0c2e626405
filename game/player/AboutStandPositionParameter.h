#pragma once
// Where in the formation a footballer stands: his line kind, his formation line (0 the keeper to 5
// the forwards) as built and as it is now, and his formation slot (-10 for a referee).

#include "game/player/PlayerFourPosition.h"

struct AboutStandPositionParameter {
    PlayerFourPosition m_PlayerFourPosition = PlayerFourPosition::forward;
    int zSrcLineIndex = 0;
    int ZLineIndex = 0;
    int standIndex = 0;
};
