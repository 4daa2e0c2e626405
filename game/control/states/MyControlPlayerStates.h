#pragma once
// The user-control states. They keep every per-footballer value in MyControlePlayerData.
// The global state, the states of a footballer without the ball (running, receiving), with it
// (dribbling, turning, stopping it, being robbed, passing, shooting), the slide, after an offside,
// while the user has nobody to move, and the restarts the user takes or waits through.

#include "engine/core/Vector3.h"
#include "game/behaviours/common/KickProcedure.h"
#include "game/match/framework/State.h"
#include "game/match/tables/TeamFormation.h"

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

// The pass: the footballer runs onto the ball, plays the kick clip for the direction and strength,
// and at the foot's reach the ball goes to the receiver (or into space), who takes control.
// Buttons and the stick's touches are ignored meanwhile.
class ReadyToPass : public SingletonState<ReadyToPass, MyControlPlayer> {
public:
    using SingletonState::GetInstance;
    // A pass slower than this (squared m/s) from the front plays the short pass clip.
    static constexpr float SlowPassSpeedSqr = KickProcedure::SlowPassSpeedSqr;

    // Keeps the strength (0 to 1) as the owner's match's controlPlayer.progress.
    static ReadyToPass* GetInstance(const MyControlPlayer* owner, float progress);
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    void Exit(MyControlPlayer* owner) override;
};

// The shot along the sector direction at the shooter's power; he stays controlled without the
// ball once the clip is over.
class ReadyToShoot : public SingletonState<ReadyToShoot, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
};

// The slide: down along the facing at 10 m/s or more, slowing to rest, then up; what it reached
// first decides a foul, a won ball or nothing. A during it asks for another footballer.
class SlidingBall : public SingletonState<SlidingBall, MyControlPlayer> {
public:
    // Speeds in m/s.
    static constexpr float MinSpeed = 10.0f;
    static constexpr float BallSpeed = 6.0f;

    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// The user takes a restart, or waits while the other side takes it.
// The kick-off: taken by A or B, or by itself after 1 s (never by itself in the tutorial); the
// ball goes to -x at 4 m/s and control to the side's receiver.
class GameMiddleServe : public SingletonState<GameMiddleServe, MyControlPlayer> {
public:
    static constexpr engine::Vector3 kickSpeed{-4.0f, 0.0f, 0.0f};

    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// Red kicks off: the user moves in his own half, 9.15 m or more from the ball.
class GameMiddleWaitingKickOff : public SingletonState<GameMiddleWaitingKickOff, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// The throw-in: the stick aims within the touchline's facings, A or B throws (with no time
// limit), and control goes to the receiver once the ball is in.
class GameEdgeServe : public SingletonState<GameEdgeServe, MyControlPlayer> {
public:
    // The facing (degrees) a stick angle gives a thrower on the left (x < 0) or right touchline.
    static float ThrowInFacing(float stickAngle, bool leftLine);

    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};

// Red throws in: the user moves at most 1 m beyond the lines.
class GameEdgeWaitingKickOff : public SingletonState<GameEdgeWaitingKickOff, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};
// The corner: the stick swings the camera around the ball, A or B (or 7 s) takes it toward the
// mate best placed along the camera's view, and control goes to him for the header.
class GameCornerServe : public SingletonState<GameCornerServe, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};
// Red takes a corner: the user moves at most 1 m beyond the lines.
class GameCornerWaitingKickOff : public SingletonState<GameCornerWaitingKickOff, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    void Exit(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};
// The header after the user's corner: he runs under the ball's way down and heads it toward goal
// when his head meets it; a cross that never comes down through his head's height is let go.
class CommonGameCornerServeReceiveBall : public SingletonState<CommonGameCornerServeReceiveBall, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
};
// The goal kick: the defender the camera looks toward runs out (re-chosen every 0.5 s), A or B
// (or 7 s) kicks to him and control goes to him.
class GameGoalServe : public SingletonState<GameGoalServe, MyControlPlayer> {
public:
    // How many defenders, from list member 1 on, the formation offers as receivers.
    static int DefendersOf(team_formation formation);

    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};
// Red takes a goal kick: the user may stand anywhere.
class GameGoalWaitingKickOff : public SingletonState<GameGoalWaitingKickOff, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};
// The free kick: the taker lines up behind the ball facing his nearest mate and waits up to 6 s
// for A or B (both pass; B with A's last strength), then passes as in open play; control goes to
// the receiver once the clip is over.
class GameIndirectFreeKick : public SingletonState<GameIndirectFreeKick, MyControlPlayer> {
public:
    static constexpr float LongestWait = 6.0f;
    // Metres behind the ball.
    static constexpr float BehindTheBall = 0.7f;

    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};
// Red takes a free kick: the user stands facing the ball until it is taken.
class GameIndirectFreeKickWaitingKickOff
    : public SingletonState<GameIndirectFreeKickWaitingKickOff, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    bool OnMessage(MyControlPlayer* owner, const Telegram& msg) override;
};
// The direct free kick is taken as the indirect one: lined up, then a pass.
class GameDirectFreeKick : public GameIndirectFreeKick {
public:
    static GameDirectFreeKick* GetInstance() {
        static GameDirectFreeKick instance;
        return &instance;
    }
};
// The user's penalty taker: the swipe (or the remote's A or B), or 4 s without one, starts the
// kick clip; at its contact the ball goes as swiped (by remote, along the stick through the
// side's shot rule). In the shoot-out he stays after the kick until the next one is handed over.
class GamePenalties : public SingletonState<GamePenalties, MyControlPlayer> {
public:
    void Enter(MyControlPlayer* owner) override;
    void Execute(MyControlPlayer* owner) override;
};
// Red takes the penalty: the user's touch picks his keeper's side, which the keeper reads.
class GamePenaltiesWaiting : public SingletonState<GamePenaltiesWaiting, MyControlPlayer> {};

}  // namespace MyControlPlayerStates
