#pragma once
// The five bands of the pitch seen from one side, from its own goal to the opponents'.

enum class BallArea : int {
    WeRestrictedArea = 0,
    WeBackcourtArea = 1,
    MidfielderArea = 2,
    Frontcourt = 3,
    OppsRestrictedArea = 4,
};
