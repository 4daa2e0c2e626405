#pragma once
// The phase enumerations of the user-control states kept in MyControlePlayerData: the ones the
// behaviour states share with them, and the two only user control has.

#include "game/player/BehaviourPhases.h"
#include "game/player/SlidingBallStates.h"
#include "game/player/WitchSide.h"

enum class DribbleStopBallStates : int {
    InitState = 0,
    PlayReachAnimation = 1,
    AfterReachAnimation = 2,
    FinshDribbleTurn = 3,
    Rotate = 4
};
enum class EdgeKickOffState : int {
    WaitKickOff = 0,
    HasTouchButton = 1,
    WaitGiveBallSpeed = 2,
    WaitAnimationOver = 3,
    FinishKickOff = 4
};
