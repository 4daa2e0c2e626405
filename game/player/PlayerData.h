#pragma once
// The changing state of a body, a copyable value.

#include "game/player/PlayerRunPara.h"

struct PlayerData {
    PlayerRunPara m_pRunPara;
};
