#pragma once
// What every role class, the keeper and the referees share: the MyPlayerBase part, the role's own
// state machine, and the telegram, update and replay hooks that go to it.

#include <any>
#include <string>
#include <typeinfo>

#include "game/player/MyPlayerBase.h"
#include "game/player/RoleStateMachine.h"

template <class RoleClass>
class RoleEntity : public MyPlayerBase {
public:
    bool HandleMessage(const Telegram& msg) override { return m_pStateMachine.HandleMessage(msg); }
    void Update() override { m_pStateMachine.Update(); }
    void SaveCurrentStateAndMachine(std::any& machine, std::any& currentState) override {
        m_pStateMachine.Save(machine, currentState);
    }
    void ReadCurrentStateAndMachine() override { m_pStateMachine.Read(m_dMyPlayerBaseData); }
    // None after a snapshot without a machine was read back.
    StateMachine<RoleClass>* GetFSM() const { return m_pStateMachine.Get(); }
    const std::type_info* CurrentStateType() const override {
        const StateMachine<RoleClass>* machine = GetFSM();
        const State<RoleClass>* state = machine != nullptr ? machine->GetCurrentState() : nullptr;
        return state != nullptr ? &typeid(*state) : nullptr;
    }

protected:
    using MyPlayerBase::MyPlayerBase;

    // Builds the machine in the start state under the global state and enters the start state;
    // the role's constructor calls it once the role is built.
    void StartStateMachine(RoleClass* self, State<RoleClass>* startState, State<RoleClass>* globalState) {
        m_pStateMachine.Start(self, startState, globalState);
        m_pStateMachine.EnterCurrentState(self);
    }

private:
    RoleStateMachine<RoleClass> m_pStateMachine;
};
