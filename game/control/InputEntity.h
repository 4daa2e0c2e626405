#pragma once
// The input entity: takes the user's input each rendered frame through its input state machine and
// hands it to the user-control entity once per logic step. Its machine has no global state.
//
// For now it samples no touches and hands nothing over: the input states are still to come.

#include <memory>

#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/StateMachine.h"
#include "game/control/InputEntityData.h"

class InputEntity : public MyBaseGameEntity {
public:
    // Enters startState at once.
    InputEntity(State<InputEntity>* startState, MyControlPlayer* controlPlayer);

    // Once per rendered frame: runs the input state machine.
    void Update();
    // Once per logic step: the input of the step goes to the user-control entity.
    void MyUpdate() {}

    StateMachine<InputEntity>* GetFSM() const { return m_dInputEntityData.m_pStateMachine; }
    // Exits the current input state and enters `state`.
    void ChangeStatesFSM(State<InputEntity>* state) { GetFSM()->ChangeState(state); }
    static bool GetTouched();
    static void SetTouched(bool touched);

    InputEntityData m_dInputEntityData;

private:
    std::unique_ptr<StateMachine<InputEntity>> stateMachine_;
};
