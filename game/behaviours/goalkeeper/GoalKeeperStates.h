#pragma once
// The keeper's states, for now the least of them: he walks on with the outfield footballers,
// takes his kick-off place, and stands where he is through the pauses of play, open play, an
// offside and a throw-in; a ball played to him he takes and passes on at once. His positioning,
// saves, distribution and set pieces follow with their own states. The global state maps the
// telegrams of these phases.

#include "game/behaviours/common/KickOffStates.h"
#include "game/behaviours/common/MatchPhaseStates.h"
#include "game/behaviours/common/OpenPlayStates.h"
#include "game/behaviours/common/RoleHostingStates.h"
#include "game/behaviours/goalkeeper/GoalKeeper.h"
#include "game/match/framework/State.h"

namespace GoalKeeperStates {

using GameStartState = WalkOnStartState<GoalKeeper>;
using ReturnToKickOffPlace = Hosting<GoalKeeper, ReturnToKickOff>;
using GameOver = Hosting<GoalKeeper, CommonGameOver>;
using WinScores = Hosting<GoalKeeper, CommonWinScores>;
using LoseScores = Hosting<GoalKeeper, CommonLoseScores>;
using KickOut = Hosting<GoalKeeper, CommonKickOut>;
using OppoentKickOut = Hosting<GoalKeeper, CommonOppoentKickOut>;
using Wait = Hosting<GoalKeeper, CommonWait>;
// STAND-IN until the keeper's distribution exists: a ball played to him he takes, and passes it on
// at once as soon as he has it.
using RunToReceiceBall = Hosting<GoalKeeper, CommonRuntoReceiveBall>;
using ReadyToPass = Hosting<GoalKeeper, CommonReadyToPass>;

// STAND-INS until the keeper's positioning exists: he stays where he is.
class AttackLeft : public SingletonState<AttackLeft, GoalKeeper> {};
class AttackRight : public SingletonState<AttackRight, GoalKeeper> {};
class DefendLeft : public SingletonState<DefendLeft, GoalKeeper> {};
class DefendRight : public SingletonState<DefendRight, GoalKeeper> {};

// A side defending the left half attacks toward the right half.
using TeamAttack = ByHalf<GoalKeeper, AttackRight, AttackLeft>;
using TeamDefending = ByHalf<GoalKeeper, DefendLeft, DefendRight>;

// The kick-off: he takes the taker's or the others' place, and only that (no step, no Exit).
class GameMiddleReserve : public SingletonState<GameMiddleReserve, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
};
// A throw-in: he keeps his last movement until it is taken.
class GameEdgeReserve : public SingletonState<GameEdgeReserve, GoalKeeper> {};
// An offside: he stops.
class HasOffside : public SingletonState<HasOffside, GoalKeeper> {
public:
    void Enter(GoalKeeper* keeper) override;
};

class GlobalPlayerState : public SingletonState<GlobalPlayerState, GoalKeeper> {
public:
    bool OnMessage(GoalKeeper* keeper, const Telegram& telegram) override;
};

}  // namespace GoalKeeperStates
