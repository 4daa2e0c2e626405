#pragma once
// The shared behaviour states of a free kick, one state for taker and others alike.
//
// Everyone else stands at his free-kick stand point facing the ball. The taker (the server mark)
// is put at the ball; at his first step he places himself: at an indirect kick his nearest
// team-mate is put on a receiving point and both face each other, the taker 0.7 m behind the
// ball; a direct kick shoots when the taker is within the attacking quarter, the ball within 29 m
// of the long axis and the side's shot test found an aim at entry (kept for the kick), the taker
// 0.7 m behind the ball as seen from the goal; otherwise it passes to the nearest team-mate from
// 0.7 m behind the ball on the line from him. After 1 s the kick procedure plays the ball (a pass
// is tested for offside at the kick); then, each step until the side's switch moves him on, he
// reports the restart taken and, after a pass, tells the receiver and makes him the controller.
// Only a computer-driven side's taker goes beyond his entry.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonGameIndirectFreeKick : public SingletonState<CommonGameIndirectFreeKick, MyPlayerBase> {
public:
    static constexpr float WaitTime = 1.0f;
    // How far behind the ball the taker stands.
    static constexpr float BehindTheBall = 0.7f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGameDirectFreeKick : public SingletonState<CommonGameDirectFreeKick, MyPlayerBase> {
public:
    // The ball is no farther than this (m) from the long axis for a shot.
    static constexpr float ShootingWidth = 29.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
