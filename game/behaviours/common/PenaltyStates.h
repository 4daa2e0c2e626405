#pragma once
// The shared behaviour states of a penalty in the match and of one shoot-out kick.
//
// The taker (the server mark) stands 1.5 m behind the penalty spot facing the goal, the others
// 5 m (penalty) or 15 m (shoot-out) beyond the penalty-area line; all face the ball, idle. After
// 3 s the taker shoots with a front kick that never turns: at the foot's reach the aim is drawn
// (the side's shot test, then the penalty's chance of a miss), the ball leaves, and the opposing
// keeper, then the pitch, hear Msg_GamePenaltiesHasShoot in that step. He then stands until the
// pitch restarts play or calls the next kick. Only a computer-driven side's taker goes beyond his
// entry.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonGamePenalties : public SingletonState<CommonGamePenalties, MyPlayerBase> {
public:
    static constexpr float WaitTime = 3.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGamePenaltyShootout : public SingletonState<CommonGamePenaltyShootout, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
