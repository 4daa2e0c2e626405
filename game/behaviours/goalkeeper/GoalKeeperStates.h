#pragma once
// The keeper's 38 states. The global state maps the telegrams to the next state; the phase states
// send him on to the positioning state of his half; the hosting states run a shared behaviour in
// his sub machine. The positioning states keep him between the ball and his goal and hand over to
// the save states when the ball comes near; after a catch he runs out and kicks long; the restart
// states place him or take his goal kick; at a penalty he guesses a side. Every per-keeper value
// lives in his record: the states' own fields are constants.

#include "engine/core/Vector3.h"
#include "game/behaviours/common/KickOffStates.h"
#include "game/behaviours/common/MatchPhaseStates.h"
#include "game/behaviours/common/OpenPlayStates.h"
#include "game/behaviours/common/RoleHostingStates.h"
#include "game/behaviours/common/FreeKickStates.h"
#include "game/behaviours/goalkeeper/GoalKeeper.h"
#include "game/match/framework/State.h"

namespace GoalKeeperStates {

// --- States that host a shared behaviour ---
using GameStartState = WalkOnStartState<GoalKeeper>;
using ReturnToKickOffPlace = Hosting<GoalKeeper, ReturnToKickOff>;
using GameOver = Hosting<GoalKeeper, CommonGameOver>;
using WinScores = Hosting<GoalKeeper, CommonWinScores>;
using LoseScores = Hosting<GoalKeeper, CommonLoseScores>;
using KickOut = Hosting<GoalKeeper, CommonKickOut>;
using OppoentKickOut = Hosting<GoalKeeper, CommonOppoentKickOut>;
using Wait = Hosting<GoalKeeper, CommonWait>;
using RunToReceiceBall = Hosting<GoalKeeper, CommonRuntoReceiveBall>;
using BeControlled = Hosting<GoalKeeper, CommonBeControlled>;
// Entered from ChaseBall, when he has the ball outside his area, and by a pass telegram.
using ReadyToPass = Hosting<GoalKeeper, CommonReadyToPass>;
using Dribble = Hosting<GoalKeeper, CommonDribble>;
using DribbleToTurn = Hosting<GoalKeeper, CommonDribbleToTurn>;
// Unlike the outfield roles' it does not give way once his side has the ball.
using StealBall = Hosting<GoalKeeper, StealBallSubStates::StealBallStartState>;
using SlidingBallDropDown = Hosting<GoalKeeper, CommonSlidingDropDown>;
using GameIndirectFreeKick = Hosting<GoalKeeper, CommonGameIndirectFreeKick>;
using GameDirectFreeKick = Hosting<GoalKeeper, CommonGameDirectFreeKick>;

// --- Following the side's phase ---
// His return point after a save, a catch, a chase or the user's control: on entry he changes at
// once to TeamDefending (defending and defendKickOff), TeamAttack (attacking and attackKickOff) or
// Wait (any other phase).
class DueToTeamStateDecideState : public SingletonState<DueToTeamStateDecideState, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
};

class AttackLeft;
class AttackRight;
class DefendLeft;
class DefendRight;
// A side defending the left half attacks toward the right half.
using TeamAttack = ByHalf<GoalKeeper, AttackRight, AttackLeft>;
using TeamDefending = ByHalf<GoalKeeper, DefendLeft, DefendRight>;

// An offside: he stops until a restart moves him.
class HasOffside : public SingletonState<HasOffside, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
};

// --- Positioning (his footwork hosted in the sub machine) ---
// The circles of the guard points, for the right half (the left half negates z): the guard point on
// a circle is where the line from the ball to the defend reference, 1.33 m behind the goal line,
// crosses it; a crossing that fails keeps the point it would have replaced.
struct KeeperGeometry {
    static constexpr engine::Vector3 defendReference{0.0f, 0.0f, 53.88928f};
    static constexpr engine::Vector3 MiddleToGLCircleCenter{0.0f, 0.0f, 60.49838f};
    static constexpr float MiddleToGLradius = 9.0f;
    static constexpr engine::Vector3 ClosestToGLCircleCenter{0.0f, 0.0f, 72.13309f};
    static constexpr float ClosestToGLRadius = 20.0f;
    static constexpr engine::Vector3 FarToGLCircleCenter{0.0f, 0.0f, 56.52909f};
    static constexpr float FarToGLRadius = 17.5f;
    // A guard point wider than these x is replaced by the clamp point on its side.
    static constexpr engine::Vector3 MiddleToGLxMaxPos{3.419443f, 0.0f, 52.18645f};
    static constexpr engine::Vector3 xMaxPosBig{3.1729f, 0.0f, 52.1773f};
};

// His side has the ball: at home while the ball is out of his third; in his third on the small
// circle (the big circle, clamped tighter, while the ball is in his goal area, where a ball coming
// at him within 2 m and not above 0.5 m is caught in front of him).
template <class Derived>
class AttackPositioning : public SingletonState<Derived, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
    void Exit(GoalKeeper* keeper) override;
};
class AttackLeft : public AttackPositioning<AttackLeft> {};
class AttackRight : public AttackPositioning<AttackRight> {};

// The other side has the ball: at home while the ball is out of his third; in his third he catches
// a ball within 2 m below 1 m in his area, comes for a ball he should chase or one coming at him in
// his area, presses when nobody covers the attacker (or he entered outside his goal area), and
// otherwise stands on the small circle (the big one while the ball is in his goal area).
template <class Derived>
class DefendPositioning : public SingletonState<Derived, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
    void Exit(GoalKeeper* keeper) override;
};
class DefendLeft : public DefendPositioning<DefendLeft> {};
class DefendRight : public DefendPositioning<DefendRight> {};

// --- Saves ---
// Runs for a loose ball: he picks it up in his area or plays it on outside it; he gives up when the
// ball goes out or an attacker is within 1.5 m of it.
class ChaseBall : public SingletonState<ChaseBall, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
};
// Chooses the save technique from where the ball reaches him, or lets a ball go that will cross his
// line wider than 6 m or higher than 3.743997 m; everything happens on entry.
class GK_CommonPushOrPickBall : public SingletonState<GK_CommonPushOrPickBall, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
};
// The save: he steps to where the ball meets the technique's band, waits (refreshing the
// prediction every 0.3 s), dives so that his hands meet the ball, resolves the touch, gets up and
// then holds the ball or goes back to positioning.
class GK_PushAndPickBall : public SingletonState<GK_PushAndPickBall, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
};
// A ball close in front of him: he reaches for it over 0.2 s.
class GK_FacingCatchingBall : public SingletonState<GK_FacingCatchingBall, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
};
// A slow ball in his area within 2 m: he runs onto it and picks it up.
class GK_FacingPickUpLowBallStopBefore : public SingletonState<GK_FacingPickUpLowBallStopBefore, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
};

// --- Distribution and restarts ---
// He holds the ball: runs out toward z +-45 at 3 m/s for at most 3 s (the user's keeper stops at A
// or B), kicks it long to one of the last four members, and reports the restart taken.
class GK_HungBallRunAndThrowBall : public SingletonState<GK_HungBallRunAndThrowBall, GoalKeeper> {
public:
    static constexpr float RunOutSpeed = 3.0f;
    static constexpr float LongestRunOut = 3.0f;

    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
    bool OnMessage(GoalKeeper* keeper, const Telegram& telegram) override;
};
// A goal kick: the taker holds the ball; the computer's taker puts it on the spot by the side it
// went out, waits 1 s, runs up and kicks it to one of the last three members.
class GameGoalReserve : public SingletonState<GameGoalReserve, GoalKeeper> {
public:
    static constexpr float WaitBeforeRunUp = 1.0f;

    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
};
// A corner at either end: he stands in the middle of his goal line facing up the pitch.
class GameCornerReserve : public SingletonState<GameCornerReserve, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
};
// A throw-in: he keeps his last movement until it is taken.
class GameEdgeReserve : public SingletonState<GameEdgeReserve, GoalKeeper> {};
// The kick-off: he takes the taker's or the others' place, and only that (no step, no Exit).
class GameMiddleReserve : public SingletonState<GameMiddleReserve, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
};

// --- Penalties ---
// Both keepers at a penalty or a shoot-out kick: on his home point; the one facing the kick dives
// when it is taken: the computer's by a guess on his skill, the user's to the side he touched.
class GamePenalties : public SingletonState<GamePenalties, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
    void Exit(GoalKeeper* keeper) override;
    bool OnMessage(GoalKeeper* keeper, const Telegram& telegram) override;
};
// The dive the wrong way: a low dive of a drawn length, without a prediction.
class GamePenaltiesPushBall : public SingletonState<GamePenaltiesPushBall, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
    void Execute(GoalKeeper* keeper) override;
};

class GlobalPlayerState : public SingletonState<GlobalPlayerState, GoalKeeper> {
public:
    bool OnMessage(GoalKeeper* keeper, const Telegram& telegram) override;
};

}  // namespace GoalKeeperStates
