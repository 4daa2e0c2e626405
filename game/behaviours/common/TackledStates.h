#pragma once
// The footballers who lose the ball or are brought down.
//
// CommonBeStealed: robbed of the ball, by the user's footballer or, with the computer on both
// sides, by the other side's footballer now in control of it. Within 3 m of him and moving he
// falls (at 7 m/s or more, braking to a stop over the fall's 0.6333 s); farther away, or nearly
// still, he only brakes at 3 m/s². After 0.7 s more he returns to his side's play.
// CommonSlidingDropDown: brought down by a slide, he slides on at 5 to 10 m/s braking to a stop
// over the fall, gets up, and then after a foul faces the main referee (the fouler while the
// referee is off the pitch) until the restart moves him on; else he dribbles on after 0.5 s when
// his side has the ball, or returns to his side's play after 1 s.
// CommonSlidingFouled: after a foul he turns toward the main referee while the referee is shown.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonBeStealed : public SingletonState<CommonBeStealed, MyPlayerBase> {
public:
    // Farther than this (squared, m) from the footballer who robbed him he does not fall; he brakes
    // at this rate (m/s²).
    static constexpr float SeperateSqr = 9.0f;
    static constexpr float DecSpeed = 3.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonSlidingDropDown : public SingletonState<CommonSlidingDropDown, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonSlidingFouled : public SingletonState<CommonSlidingFouled, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
