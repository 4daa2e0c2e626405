#pragma once
// The user-control entity's record, a copyable value: the controlled body (none when released),
// the scene's marker front and the control state machine, which the copies share.

#include <memory>

#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"

class MyControlPlayer;
class Player;
class PlayingControlObject;

struct MyControlePlayerData {
    Player* controlPlayer = nullptr;
    PlayingControlObject* playingControl = nullptr;
    std::shared_ptr<StateMachine<MyControlPlayer>> m_pStateMachine;
    // Filled only in snapshots.
    State<MyControlPlayer>* m_dCurrentState = nullptr;
};
