#pragma once
// The state family every outfield role class shares, one set of singletons per role class. For
// now the start state, which lines the footballer up with the shared line-up state, and the
// global state, which the telegram map of the role states will fill.

#include "game/behaviours/common/GameStartStates.h"
#include "game/match/framework/State.h"
#include "game/player/HostingState.h"

namespace OutfieldRoleStates {

template <class Role>
class GameStartState : public HostingState<GameStartState<Role>, Role> {
protected:
    State<MyPlayerBase>* Hosted() const override { return GameStartStates::GameStartStandIdle::GetInstance(); }
};

template <class Role>
class GlobalPlayerState : public SingletonState<GlobalPlayerState<Role>, Role> {};

}  // namespace OutfieldRoleStates
