#pragma once
// How a defender marks: running to his marking point or man to man, whom, and at what distance.

class MyPlayerBase;

enum class DefendStates : int { ArriveToDestination = 0, MantomanDefend = 1 };

struct PlayerDefendPara {
    DefendStates defendState = DefendStates::ArriveToDestination;
    MyPlayerBase* MantomanAttacker = nullptr;
    float BestDefendDistance = 10.0f;
};
