#pragma once
// The entries of the two lists of decisions measured on animated bodies (SaveDataRelativeToBody):
// a yes/no answer, a position.

#include "engine/core/Vector3.h"

struct BoolDataRelativeToBody {
    bool isClose = false;
};

struct Vec3DataRelativeToBody {
    engine::Vector3 position;
};
