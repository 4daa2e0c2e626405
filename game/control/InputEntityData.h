#pragma once
// The input entity's record, a copyable value: the ball, the user-control entity and the input
// state machine (shared, not owned). A replay snapshot (Snapshot) also remembers the machine's
// current state, which ResumeStateAndStaticData puts back.

#include <vector>

#include "engine/core/Vector3.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"

class InputEntity;
class MyControlPlayer;
class SoccerBall;

struct InputEntityData {
    // A copy for a replay snapshot: the same machine, its current state remembered.
    InputEntityData Snapshot() const;
    // Puts the remembered state back into the machine, without Exit or Enter.
    void ResumeStateAndStaticData() const;

    SoccerBall* ball = nullptr;
    MyControlPlayer* controlPlayer = nullptr;
    StateMachine<InputEntity>* m_pStateMachine = nullptr;
    // Filled only in snapshots.
    State<InputEntity>* m_dCurrentState = nullptr;
    // The screen points (origin bottom-left) of the penalty pad's current or last swipe, oldest
    // first.
    std::vector<engine::Vector2> theTrailTouchList;
};
