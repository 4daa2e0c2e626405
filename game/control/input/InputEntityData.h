#pragma once
// The input entity's record, a copyable value: the joystick touch in progress (its stick centre
// and the finger's latest point, screen fractions), the penalty swipe's samples, the ball, the
// user-control entity and the input state machine (shared, not owned). A replay snapshot
// (Snapshot) also remembers the machine's current state, which ResumeStateAndStaticData puts back.

#include <vector>

#include "engine/core/Vector3.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"

class InputEntity;
class MyControlPlayer;
class SoccerBall;
class SoccerPitch;
struct MatchState;

struct InputEntityData {
    // A copy for a replay snapshot: the same machine, its current state remembered.
    InputEntityData Snapshot() const;
    // Puts the remembered state back into the machine, without Exit or Enter, and drops a hold
    // of A from before.
    void ResumeStateAndStaticData() const;
    // The user-control entity's pitch (MyControlPlayer::Pitch), or the running one without one.
    SoccerPitch* Pitch() const;
    // The match's record, through the user-control entity's footballer: his pitch's, or the
    // process-wide one while nobody is controlled.
    MatchState& Match() const;

    // A joystick touch is in progress: set when its first touch is consumed, cleared at its end.
    bool isTouching = false;
    engine::Vector2 startPosition;
    engine::Vector2 currentPosition;
    // The penalty swipe: its sampling time, whether it has begun, its points and their times.
    float samplingCurrentTime = 0.0f;
    bool GamePenaltiesBegin = false;
    std::vector<engine::Vector2> theTrailTouchList;
    std::vector<float> theTrailTimeList;
    // The penalty was taken with the remote's A or B (the keys or a game pad outside TV mode), not
    // by a swipe: its aim is the stick's.
    bool penaltyByRemote = false;

    SoccerBall* ball = nullptr;
    MyControlPlayer* controlPlayer = nullptr;
    StateMachine<InputEntity>* m_pStateMachine = nullptr;
    // Filled only in snapshots.
    State<InputEntity>* m_dCurrentState = nullptr;
};
