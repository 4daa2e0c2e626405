#pragma once
// The input entity's record, a copyable value: the ball, the user-control entity and the input
// state machine (shared, not owned).

#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"

class InputEntity;
class MyControlPlayer;
class SoccerBall;

struct InputEntityData {
    SoccerBall* ball = nullptr;
    MyControlPlayer* controlPlayer = nullptr;
    StateMachine<InputEntity>* m_pStateMachine = nullptr;
    // Filled only in snapshots.
    State<InputEntity>* m_dCurrentState = nullptr;
};
