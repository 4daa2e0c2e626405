#pragma once
// A role or keeper state that hosts a shared behaviour state in the player's sub state machine:
// Enter makes the sub machine on first use and enters the hosted state, Execute steps the sub
// machine, Exit exits whatever shared state the sub machine has moved on to.

#include "game/match/framework/State.h"
#include "game/player/MyPlayerBase.h"

template <class Derived, class Owner>
class HostingState : public SingletonState<Derived, Owner> {
public:
    void Enter(Owner* owner) override { owner->HostSharedState(Hosted()); }
    void Execute(Owner* owner) override { owner->UpdateSharedState(); }
    void Exit(Owner* owner) override { owner->ExitSharedState(); }

protected:
    virtual State<MyPlayerBase>* Hosted() const = 0;
};
