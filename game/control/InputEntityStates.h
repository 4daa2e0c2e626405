#pragma once
// The input states. For now they take no input: the start state, the match pad, the state that
// ignores all input, and the penalty swipe.

#include "game/match/framework/State.h"

class InputEntity;

namespace InputEntityStates {

// The input entity's start state.
class GetInputState : public SingletonState<GetInputState, InputEntity> {};
// Open play: the on-screen joystick with buttons A and B, or a TV remote.
class DoubleTouchState : public SingletonState<DoubleTouchState, InputEntity> {};
class EmptyState : public SingletonState<EmptyState, InputEntity> {};
class PenaltyState : public SingletonState<PenaltyState, InputEntity> {};

}  // namespace InputEntityStates
