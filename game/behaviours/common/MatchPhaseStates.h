#pragma once
// The shared behaviour states of the pauses in play: after the ball went out (this side touched
// it last, or the other did), after a goal (scored or conceded) and after the final whistle the
// footballer stands where he is until the next phase; at an offside he stops dead, run and
// velocity both zeroed, and the pitch then puts everyone back where the pass was played.

#include "game/match/framework/State.h"

class MyPlayerBase;

void StandWhereHeIs(MyPlayerBase& player);
template <class Derived>
class StandWhereHeIsState : public SingletonState<Derived, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override { StandWhereHeIs(*player); }
};

class CommonKickOut : public StandWhereHeIsState<CommonKickOut> {};
class CommonOppoentKickOut : public StandWhereHeIsState<CommonOppoentKickOut> {};
class CommonWinScores : public StandWhereHeIsState<CommonWinScores> {};
class CommonLoseScores : public StandWhereHeIsState<CommonLoseScores> {};
class CommonGameOver : public StandWhereHeIsState<CommonGameOver> {};

class CommonHasOffside : public SingletonState<CommonHasOffside, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};
