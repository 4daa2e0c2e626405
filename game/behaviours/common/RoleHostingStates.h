#pragma once
// The role-state shapes the outfield role families and the keeper's states share; each is a
// singleton per owner class (a role class or GoalKeeper), so every family has states of its own.
// - Hosting<Owner, Shared>: hosts the shared state in the player's sub machine (Enter hosts it,
//   Execute steps the sub machine, Exit exits whatever sub-state is current).
// - WalkOnStartState<Owner>: the first state, hosting the line-up beside the pitch; the walk-on
//   telegram moves the sub machine on to the walk (an Exit and an Enter) and is answered here.
// - ByHalf<Owner, LeftHalf, RightHalf>: on entry changes at once to LeftHalf when the player's
//   side defends the left half, to RightHalf for the right half, and stays for any other half.
// - TakerOrOther<Taker, Other>: the shared state of a restart for the player: the taker's when he
//   takes it, the other players' otherwise.

#include "game/behaviours/common/GameStartStates.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/match/framework/Telegram.h"
#include "game/player/HostingState.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

template <class Owner, class Shared>
class Hosting : public HostingState<Hosting<Owner, Shared>, Owner> {
protected:
    State<MyPlayerBase>* Hosted() const override { return Shared::GetInstance(); }
};

template <class Owner>
class WalkOnStartState : public HostingState<WalkOnStartState<Owner>, Owner> {
public:
    bool OnMessage(Owner* owner, const Telegram& telegram) override {
        if (telegram.msg != MessageType::Msg_WalkToPitch) return false;
        StateMachine<MyPlayerBase>* sub = owner->m_dMyPlayerBaseData.m_pSubMathchine.get();
        if (sub != nullptr) {
            sub->ChangeState(GameStartStates::WalkToStandPosition::GetInstance());
        } else {
            owner->HostSharedState(GameStartStates::WalkToStandPosition::GetInstance());
        }
        return true;
    }

protected:
    State<MyPlayerBase>* Hosted() const override { return GameStartStates::GameStartStandIdle::GetInstance(); }
};

template <class Owner, class LeftHalf, class RightHalf>
class ByHalf : public SingletonState<ByHalf<Owner, LeftHalf, RightHalf>, Owner> {
public:
    void Enter(Owner* owner) override {
        switch (owner->Team()->m_dSoccerTeamData.m_pTeamRegion) {
            case team_region::left:
                owner->GetFSM()->ChangeState(LeftHalf::GetInstance());
                return;
            case team_region::right:
                owner->GetFSM()->ChangeState(RightHalf::GetInstance());
                return;
        }
    }
};

template <class Taker, class Other>
State<MyPlayerBase>* TakerOrOther(const MyPlayerBase& player) {
    if (player.GetIsServer()) return Taker::GetInstance();
    return Other::GetInstance();
}
