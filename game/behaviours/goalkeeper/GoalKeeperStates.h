#pragma once
// The keeper's states. For now the start state, which lines him up with the shared line-up state,
// and the global state, which the telegram map of the keeper's states will fill.

#include "game/behaviours/goalkeeper/GoalKeeper.h"
#include "game/match/framework/State.h"
#include "game/player/HostingState.h"

namespace GoalKeeperStates {

class GameStartState : public HostingState<GameStartState, GoalKeeper> {
protected:
    State<MyPlayerBase>* Hosted() const override;
};

class GlobalPlayerState : public SingletonState<GlobalPlayerState, GoalKeeper> {};

}  // namespace GoalKeeperStates
