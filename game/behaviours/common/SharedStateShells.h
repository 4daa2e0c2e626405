#pragma once
// SHELLS until the goal-kick behaviours exist: the shared states
// the role and keeper states host for them, each doing nothing, so that a footballer handed one
// stands as he was.

#include "game/match/framework/State.h"

class MyPlayerBase;

// Goal kicks and the keeper's ball.
class CommonGameGoalReserve : public SingletonState<CommonGameGoalReserve, MyPlayerBase> {};
class CommonGameGoalServeReturnBack : public SingletonState<CommonGameGoalServeReturnBack, MyPlayerBase> {};
class CommonGameGoalServeRunToReceiveBall
    : public SingletonState<CommonGameGoalServeRunToReceiveBall, MyPlayerBase> {};
class CommonGoalServeRunToReceiveBall : public SingletonState<CommonGoalServeRunToReceiveBall, MyPlayerBase> {};
class CommonGoalKeeperGetTheBall : public SingletonState<CommonGoalKeeperGetTheBall, MyPlayerBase> {};
