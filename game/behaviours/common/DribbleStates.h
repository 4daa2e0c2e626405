#pragma once
// The computer's ball carrier.
//
// CommonDribble: he becomes his side's controller with a supporter, and re-decides (pass, shoot,
// follow the side's path, dribble quickly) every 2.5, 1.8 or 1 s by difficulty (2 s for any other
// setting); in either penalty area he decides at once on entry, elsewhere he dribbles first. In
// the must-shoot area he shoots on his first step. Following the path, he passes a node within
// 3.5 m on to the next and touches the ball toward the node; a turn over 70 degrees is left to the
// turn state. His chosen receiver of an earlier pass is forgotten on entry.
//
// CommonDribbleToTurn: he stops and turns to the heading the dribble asked for: up to 70 degrees
// at once with a kick along it, else with the left, right (to 130 degrees) or back turn clip, which
// knocks the ball along the new heading at 3.5, 3.5 or 4 m/s, moves the foot to the ball and brakes
// over 0.3, 0.2 or 0.3 s; then he runs on at his slow speed and dribbles again.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonDribble : public SingletonState<CommonDribble, MyPlayerBase> {
public:
    // The re-decision waits (s) by difficulty: easy, normal, hard, any other setting.
    static constexpr float EasyWait = 2.5f;
    static constexpr float NormalWait = 1.8f;
    static constexpr float HardWait = 1.0f;
    static constexpr float OtherWait = 2.0f;

    static float RedecisionWait(int difficulty);

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;

private:
    // Follows the side's path: a node within reach is passed on, a small turn is taken with a
    // touch of the ball, a larger one is asked of the turn state.
    static void FollowThePath(MyPlayerBase& player);
};

class CommonDribbleToTurn : public SingletonState<CommonDribbleToTurn, MyPlayerBase> {
public:
    // The kick of a small turn lies between these speeds (m/s).
    static constexpr float SmallTurnSlowestKick = 3.0f;
    static constexpr float SmallTurnFastestKick = 5.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
