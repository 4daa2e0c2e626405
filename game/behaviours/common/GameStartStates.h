#pragma once
// The shared behaviour states before the match: the line-up beside the pitch and the walk onto it.

#include "game/match/framework/State.h"

class MyPlayerBase;

namespace GameStartStates {

// Stands the footballer idle at his line-up spot beside the pitch, by his formation slot and the
// half his side plays in.
class GameStartStandIdle : public SingletonState<GameStartStandIdle, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

// The walk-on: to the first walk point, on to the second, then idle there facing +x with an idle
// clip every 1 to 2 s (the interval drawn once, by the platform generator: the only draw a replay
// does not repeat). Once the pitch's start phase shows the walk-on, a walker stands at once on
// his second point.
class WalkToStandPosition : public SingletonState<WalkToStandPosition, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
    void Exit(MyPlayerBase* player) override;
};

}  // namespace GameStartStates
