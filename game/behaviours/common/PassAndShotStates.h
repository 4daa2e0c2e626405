#pragma once
// The computer's pass and shot in open play. On entry the pass clears the pitch's pending offside;
// the shot takes the velocity of the aim its decision left in the match's ShootTarget. At its
// first step the kicker stops and starts his kick (KickProcedure). The pass goes to the dribble's chosen receiver while he is a current
// team-mate, else to the side's fallback receiver; with nobody to pass to he dribbles on. At the
// clip's kick the ball leaves, a replay snapshot is asked for, the side is told (the pass makes the
// receiver its controller, the shot tells every player) and the pass is tested for offside.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonReadyToPass : public SingletonState<CommonReadyToPass, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonReadyToShoot : public SingletonState<CommonReadyToShoot, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
