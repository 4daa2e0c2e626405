#pragma once
// Added for Player; the owner fills it in.
// A footballer's preferred feet.

enum class WitchSide : int { left = 0, right = 1 };

struct PlayerCustom {
    WitchSide CornerFoot = WitchSide::left;
    WitchSide GoalFoot = WitchSide::right;
};
