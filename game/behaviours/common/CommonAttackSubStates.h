#pragma once
// The attacking side's footballers without a task of their own run to their stand point and keep
// their facing there.

#include "game/match/framework/State.h"

class MyPlayerBase;

namespace CommonAttackSubStates {

class ArriveToDestination : public SingletonState<ArriveToDestination, MyPlayerBase> {
public:
    void Execute(MyPlayerBase* player) override;
};

}  // namespace CommonAttackSubStates
