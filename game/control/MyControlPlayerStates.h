#pragma once
// The user-control states. For now they are the states the match controller hands a footballer
// over in, without behaviour, and the global state every control machine carries.

#include "game/match/framework/State.h"

class MyControlPlayer;

namespace MyControlPlayerStates {

class GlobalPlayerState : public SingletonState<GlobalPlayerState, MyControlPlayer> {};
// Open play without the ball.
class RunWithoutBall : public SingletonState<RunWithoutBall, MyControlPlayer> {};
// After an offside, while the scene is set back.
class HasOffside : public SingletonState<HasOffside, MyControlPlayer> {};

}  // namespace MyControlPlayerStates
