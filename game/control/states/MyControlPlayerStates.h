#pragma once
// The user-control states. They keep every per-footballer value in MyControlePlayerData.
// Built so far: the global state, the states of a footballer without the ball (running,
// receiving), with it (dribbling, turning, stopping it, being robbed), after an offside and while
// the user has nobody to move. The kicks, the slide and the restarts the user serves are declared
// for the match to hand over in; until they are built they do nothing, and A and B that would
// lead into them are ignored.

#include "game/match/framework/State.h"

class MyControlPlayer;

namespace MyControlPlayerStates {

using ControlState = State<MyControlPlayer>;

// Every control machine's global state: Msg_HasKickedOff starts open play (receiving when the
// side has the ball, else running without it); Msg_GoalKeeperGetTheBall leaves nobody to move.
class GlobalPlayerState : public SingletonState<GlobalPlayerState, MyControlPlayer> {
public:
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// Open play without the ball: the stick runs, A switches footballer, running into the ball wins
// it, and control moves on by itself every 3 s when the ball is far.
class RunWithoutBall : public SingletonState<RunWithoutBall, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// Running to meet a pass and stopping it with a low, high or chest clip.
class RunToReceiveBall : public SingletonState<RunToReceiveBall, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    // Taken off the ball while he holds it in a high or chest stop, he lets go of it.
    void Exit(MyControlPlayer* owner) override;
};

// The dribble.
class RunWithBall : public SingletonState<RunWithBall, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    void Exit(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// A turn clip with the ball, for a stick far off the facing.
class DribbleToTurn : public SingletonState<DribbleToTurn, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// The clip that stops a rolling ball once the stick is let go.
class DribbleStopBall : public SingletonState<DribbleStopBall, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// Just robbed: a fall when running into the tackle, else a short wait; then on without the ball.
class BeStealed : public SingletonState<BeStealed, MyControlPlayer> {
public:
    // The tackler farther than this (squared metres) brings nobody down.
    static constexpr float SeperateSqr = 6.25f;

    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
};

// The footballer stands still after an offside; the next hand-over ends it.
class HasOffside : public SingletonState<HasOffside, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
};

// Nobody to move (the own goalkeeper holds the ball, a foul is dealt with): A and B go to the
// whole blue team, so the keeper may release the ball at once.
class UnControlledState : public SingletonState<UnControlledState, MyControlPlayer> {
public:
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// The kicks and the slide.
class ReadyToPass : public SingletonState<ReadyToPass, MyControlPlayer> {};
class ReadyToShoot : public SingletonState<ReadyToShoot, MyControlPlayer> {};
class SlidingBall : public SingletonState<SlidingBall, MyControlPlayer> {};

// The user takes a restart, or waits while the other side takes it.
class GameMiddleServe : public SingletonState<GameMiddleServe, MyControlPlayer> {};
class GameMiddleWaitingKickOff : public SingletonState<GameMiddleWaitingKickOff, MyControlPlayer> {};
class GameEdgeServe : public SingletonState<GameEdgeServe, MyControlPlayer> {};
class GameEdgeWaitingKickOff : public SingletonState<GameEdgeWaitingKickOff, MyControlPlayer> {};
class GameCornerServe : public SingletonState<GameCornerServe, MyControlPlayer> {};
class GameCornerWaitingKickOff : public SingletonState<GameCornerWaitingKickOff, MyControlPlayer> {};
class CommonGameCornerServeReceiveBall : public SingletonState<CommonGameCornerServeReceiveBall, MyControlPlayer> {};
class GameGoalServe : public SingletonState<GameGoalServe, MyControlPlayer> {};
class GameGoalWaitingKickOff : public SingletonState<GameGoalWaitingKickOff, MyControlPlayer> {};
class GameIndirectFreeKick : public SingletonState<GameIndirectFreeKick, MyControlPlayer> {};
class GameIndirectFreeKickWaitingKickOff
    : public SingletonState<GameIndirectFreeKickWaitingKickOff, MyControlPlayer> {};
// The pitch's direct free kick hands its taker over in this state.
class GameDirectFreeKick : public SingletonState<GameDirectFreeKick, MyControlPlayer> {};
class GamePenalties : public SingletonState<GamePenalties, MyControlPlayer> {};
class GamePenaltiesWaiting : public SingletonState<GamePenaltiesWaiting, MyControlPlayer> {};

}  // namespace MyControlPlayerStates
