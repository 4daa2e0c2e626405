#pragma once
// The shared behaviour states before the match: the line-up beside the pitch. For now only the
// line-up itself; the walk onto the pitch follows with the other match-phase states.

#include "game/match/framework/State.h"

class MyPlayerBase;

namespace GameStartStates {

// Stands the footballer idle at his line-up spot beside the pitch, by his formation slot and the
// half his side plays in.
class GameStartStandIdle : public SingletonState<GameStartStandIdle, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

}  // namespace GameStartStates
