#pragma once
// The referee states. For now the start state, which puts each official at his start spot facing
// his start yaw, and the global state, which the telegram map of the referee states will fill.

#include "game/match/framework/State.h"

class Referee;

namespace RefereeStates {

class GameStartState : public SingletonState<GameStartState, Referee> {
public:
    void Enter(Referee* referee) override;
};

class GlobalPlayerState : public SingletonState<GlobalPlayerState, Referee> {};

}  // namespace RefereeStates
