#pragma once
// Where in the formation a footballer stands: his line kind and side, his formation line (0 the
// keeper to 5 the forwards) as built and as it is now, his x base as last reset and as it is now,
// the offset his side's running rules add, the stand point his role computes, his formation slot
// (-10 for a referee) and his slot among the corner stand points.

#include "engine/core/Vector3.h"
#include "game/player/PlayerFourPosition.h"
#include "game/player/StandLeftOrRight.h"

struct AboutStandPositionParameter {
    PlayerFourPosition m_PlayerFourPosition = PlayerFourPosition::forward;
    StandLeftOrRight m_StandLeftRight = StandLeftOrRight::Left;
    int zSrcLineIndex = 0;
    // 0 until the role's first reset.
    float xSrcBaseStandPos = 0.0f;
    float xBaseStandPos = 0.0f;
    int ZLineIndex = 0;
    engine::Vector3 runOffset;
    engine::Vector3 runDestination;
    int standIndex = 0;
    int cornerStandIndex = 0;
};
