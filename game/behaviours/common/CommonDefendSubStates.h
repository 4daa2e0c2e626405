#pragma once
// The defending side's footballers without a task of their own. DefendInitState picks on entry
// what the side's marking rule set: holding the stand point (ArriveToDestination: run there, then
// turn gradually toward the ball) or marking his attacker man to man (MantomanDefend: the marking
// point between the attacker and the own goal for the attacker's area, at the difficulty read on
// entry, followed every step; there he faces the ball at once).

#include "game/match/framework/State.h"

class MyPlayerBase;

namespace CommonDefendSubStates {

class DefendInitState : public SingletonState<DefendInitState, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

class ArriveToDestination : public SingletonState<ArriveToDestination, MyPlayerBase> {
public:
    void Execute(MyPlayerBase* player) override;
};

class MantomanDefend : public SingletonState<MantomanDefend, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

}  // namespace CommonDefendSubStates
