#pragma once
// A footballer's preferred feet: the corner taker's approach reads CornerFoot. Every footballer
// is built with the left foot for corners and the right for shots.

#include "game/player/WitchSide.h"

struct PlayerCustom {
    WitchSide CornerFoot = WitchSide::left;
    WitchSide GoalFoot = WitchSide::right;
};
