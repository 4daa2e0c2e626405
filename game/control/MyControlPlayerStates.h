#pragma once
// The user-control states. For now they are the states the match controller and the phases hand
// a footballer over in, without behaviour, and the global state every control machine carries.

#include "game/match/framework/State.h"

class MyControlPlayer;

namespace MyControlPlayerStates {

class GlobalPlayerState : public SingletonState<GlobalPlayerState, MyControlPlayer> {};
// Open play without the ball.
class RunWithoutBall : public SingletonState<RunWithoutBall, MyControlPlayer> {};
// Running to receive a pass.
class RunToReceiveBall : public SingletonState<RunToReceiveBall, MyControlPlayer> {};
// Just robbed of the ball.
class BeStealed : public SingletonState<BeStealed, MyControlPlayer> {};
// After an offside, while the scene is set back.
class HasOffside : public SingletonState<HasOffside, MyControlPlayer> {};
// After a foul, while the card is shown.
class UnControlledState : public SingletonState<UnControlledState, MyControlPlayer> {};

// The user takes a restart, or waits while the other side takes it.
class GameMiddleServe : public SingletonState<GameMiddleServe, MyControlPlayer> {};
class GameMiddleWaitingKickOff : public SingletonState<GameMiddleWaitingKickOff, MyControlPlayer> {};
class GameEdgeServe : public SingletonState<GameEdgeServe, MyControlPlayer> {};
class GameEdgeWaitingKickOff : public SingletonState<GameEdgeWaitingKickOff, MyControlPlayer> {};
class GameCornerServe : public SingletonState<GameCornerServe, MyControlPlayer> {};
class GameCornerWaitingKickOff : public SingletonState<GameCornerWaitingKickOff, MyControlPlayer> {};
class GameGoalServe : public SingletonState<GameGoalServe, MyControlPlayer> {};
class GameGoalWaitingKickOff : public SingletonState<GameGoalWaitingKickOff, MyControlPlayer> {};
class GameIndirectFreeKick : public SingletonState<GameIndirectFreeKick, MyControlPlayer> {};
class GameIndirectFreeKickWaitingKickOff
    : public SingletonState<GameIndirectFreeKickWaitingKickOff, MyControlPlayer> {};
class GameDirectFreeKick : public SingletonState<GameDirectFreeKick, MyControlPlayer> {};
class GamePenalties : public SingletonState<GamePenalties, MyControlPlayer> {};
class GamePenaltiesWaiting : public SingletonState<GamePenaltiesWaiting, MyControlPlayer> {};

}  // namespace MyControlPlayerStates
