#pragma once
// The own state machine of a role class, the keeper or a referee (see RoleEntity). The machine is
// shared with the snapshots that hold it: a snapshot keeps the machine and its current state, and
// reading a snapshot back takes that machine again and sets the state without Exit or Enter.

#include <any>
#include <memory>

#include "engine/core/Log.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/player/MyPlayerBaseData.h"

template <class Role>
class RoleStateMachine {
public:
    // A machine for the owner with the start state as current and previous state under the
    // global state; nothing is entered yet.
    void Start(Role* owner, State<Role>* startState, State<Role>* globalState) {
        machine_ = std::make_shared<StateMachine<Role>>(owner);
        machine_->SetCurrentState(startState);
        machine_->SetPreviousState(startState);
        machine_->SetGlobalState(globalState);
    }

    // None after a snapshot without a machine was read back.
    StateMachine<Role>* Get() const { return machine_.get(); }

    void EnterCurrentState(Role* owner) const {
        if (machine_ != nullptr && machine_->GetCurrentState() != nullptr) machine_->GetCurrentState()->Enter(owner);
    }
    void Update() const {
        if (machine_ != nullptr) machine_->Update();
    }
    bool HandleMessage(const Telegram& msg) const { return machine_ != nullptr && machine_->HandleMessage(msg); }

    void Save(std::any& savedMachine, std::any& savedState) const {
        savedMachine = machine_;
        if (machine_ != nullptr) savedState = machine_->GetCurrentState();
    }
    void Read(const MyPlayerBaseData& record) {
        const auto* saved = std::any_cast<std::shared_ptr<StateMachine<Role>>>(&record.m_pStateMachine);
        if (saved == nullptr && record.m_pStateMachine.has_value()) {
            engine::Log::Warning("RoleStateMachine: a snapshot holds another kind of machine; the player keeps none");
        }
        machine_ = saved != nullptr ? *saved : nullptr;
        if (machine_ == nullptr) return;
        State<Role>* const* state = std::any_cast<State<Role>*>(&record.m_dCurrentState);
        machine_->SetCurrentState(state != nullptr ? *state : nullptr);
    }

private:
    std::shared_ptr<StateMachine<Role>> machine_;
};
