#pragma once
// The shared behaviour states of the kick-off formation and the kick-off itself.
//
// ReturnToKickOff puts the footballer straight into the formation before the first kick-off: the
// taker on the centre spot facing -x, the receiver beside it facing +x, everyone else at his
// kick-off stand point facing the ball; all stand idle.
//
// At a kick-off the computer's taker (CommonGameMiddleReserve) stands on the spot facing -x,
// waits 0.8 s, plays the kick-off clip up to its kick, kicks the ball along -x at 5 m/s at the next
// step and, when the clip is over, reports the kick-off to the pitch, tells the side's receiver to
// receive the ball and makes him the side's controller. Everyone else (CommonGameMiddleNotReserve)
// takes his place as in ReturnToKickOff, but the taker is not moved.

#include "game/match/framework/State.h"

class MyPlayerBase;

class ReturnToKickOff : public SingletonState<ReturnToKickOff, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

class CommonGameMiddleReserve : public SingletonState<CommonGameMiddleReserve, MyPlayerBase> {
public:
    // The taker's wait before his clip, and the kick's velocity.
    static constexpr float WaitTime = 0.8f;
    static constexpr float KickSpeed = 5.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGameMiddleNotReserve : public SingletonState<CommonGameMiddleNotReserve, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};
