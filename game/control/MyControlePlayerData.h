#pragma once
// The user-control entity's record, a copyable value: the controlled body (none when released),
// the scene's marker front and the control state machine, which the copies share. A replay
// snapshot (Snapshot) also remembers the machine's current state, which ResumeStateAndStaticData
// puts back; a snapshot taken while no footballer was controlled has no machine to put back.

#include <memory>

#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"

class MyControlPlayer;
class Player;
class PlayingControlObject;

struct MyControlePlayerData {
    // A copy for a replay snapshot: the same machine, its current state remembered.
    MyControlePlayerData Snapshot() const;
    // Puts the remembered state back into the machine, without Exit or Enter.
    void ResumeStateAndStaticData() const;

    Player* controlPlayer = nullptr;
    PlayingControlObject* playingControl = nullptr;
    std::shared_ptr<StateMachine<MyControlPlayer>> m_pStateMachine;
    // Filled only in snapshots.
    State<MyControlPlayer>* m_dCurrentState = nullptr;
};
