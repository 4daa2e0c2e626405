#pragma once
// A state machine with a current state only. SetCurrentState just stores: whoever switches the
// state runs Exit and Enter itself.

#include "game/match/framework/State.h"

template <class T>
class SimpleStateMachine {
public:
    explicit SimpleStateMachine(T* owner) : m_pOwner(owner) {}

    void Update() {
        if (m_pCurrentState != nullptr) m_pCurrentState->Execute(m_pOwner);
    }

    State<T>* GetCurrentState() const { return m_pCurrentState; }
    void SetCurrentState(State<T>* state) { m_pCurrentState = state; }

private:
    T* m_pOwner;
    State<T>* m_pCurrentState = nullptr;
};
