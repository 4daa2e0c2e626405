#pragma once
// The changing state of a body, a copyable value.

#include "game/player/PlayerRunPara.h"
#include "game/player/RockMovePara.h"

struct PlayerData {
    PlayerRunPara m_pRunPara;

    // Added for the pitch's restart states; the owner fills it in.
    // The joystick of the user-controlled footballer, one for all bodies.
    static inline RockMovePara rockPara;
};
