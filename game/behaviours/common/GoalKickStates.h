#pragma once
// The shared behaviour states of the outfield footballers while a keeper has the ball, at a goal
// kick or after a catch.
//
// At a goal kick everyone of both sides (CommonGameGoalReserve) is put on his goal-kick stand
// point, idle and facing the ball. While the user aims his goal kick, the team-mate aimed at
// (CommonGameGoalServeRunToReceiveBall) runs from his point of the side's release shape two thirds
// of the way toward the ball and waits there; the one aimed at before
// (CommonGameGoalServeReturnBack) runs back to his stand point and faces the ball once there.
// After a keeper's catch everyone of both sides (CommonGoalKeeperGetTheBall) runs to his stand
// point facing the ball. The team-mate a keeper means to throw to (CommonGoalServeRunToReceiveBall)
// runs to his release-shape x in front of his own goal and, once there, faces the keeper.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonGameGoalReserve : public SingletonState<CommonGameGoalReserve, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

class CommonGameGoalServeRunToReceiveBall
    : public SingletonState<CommonGameGoalServeRunToReceiveBall, MyPlayerBase> {
public:
    // How much of the way from his release-shape point to the ball he runs.
    static constexpr float ShareOfTheWay = 0.6666667f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGameGoalServeReturnBack : public SingletonState<CommonGameGoalServeReturnBack, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGoalKeeperGetTheBall : public SingletonState<CommonGoalKeeperGetTheBall, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGoalServeRunToReceiveBall : public SingletonState<CommonGoalServeRunToReceiveBall, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
