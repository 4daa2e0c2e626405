#pragma once
// A state machine with a current, a previous and a global state. Update runs the global state and
// then the current one; a telegram is offered to the current state first and then to the global one.
// The Set... operations only store; they are what a restored snapshot uses to put a state back
// without running Exit or Enter.

#include "game/match/framework/State.h"

template <class T>
class StateMachine {
public:
    explicit StateMachine(T* owner) : m_pOwner(owner) {}

    void Update() {
        if (m_pGlobalState != nullptr) m_pGlobalState->Execute(m_pOwner);
        if (m_pCurrentState != nullptr) m_pCurrentState->Execute(m_pOwner);
    }

    bool HandleMessage(const Telegram& msg) {
        if (m_pCurrentState != nullptr && m_pCurrentState->OnMessage(m_pOwner, msg)) return true;
        return m_pGlobalState != nullptr && m_pGlobalState->OnMessage(m_pOwner, msg);
    }

    // Exits the current state and enters the new one; changing to the current state runs its Exit
    // and Enter again. A null state is ignored. During Exit the old state is still current.
    void ChangeState(State<T>* newState) {
        if (newState == nullptr) return;
        m_pPreviousState = m_pCurrentState;
        if (m_pCurrentState != nullptr) m_pCurrentState->Exit(m_pOwner);
        m_pCurrentState = newState;
        m_pCurrentState->Enter(m_pOwner);
    }

    void RevertToPreviousState() { ChangeState(m_pPreviousState); }

    // Enters the state without exiting the current one and forgets the previous state.
    void InitState(State<T>* newState) {
        m_pCurrentState = newState;
        if (m_pCurrentState != nullptr) m_pCurrentState->Enter(m_pOwner);
        m_pPreviousState = nullptr;
    }

    // Exits the current state, which becomes the previous one, and leaves the machine without one.
    void ExitState() {
        m_pPreviousState = m_pCurrentState;
        if (m_pCurrentState != nullptr) m_pCurrentState->Exit(m_pOwner);
        m_pCurrentState = nullptr;
    }

    bool IsInState(const State<T>* state) const { return m_pCurrentState == state; }
    bool IsPreState(const State<T>* state) const { return m_pPreviousState == state; }

    State<T>* GetCurrentState() const { return m_pCurrentState; }
    State<T>* GetGlobalState() const { return m_pGlobalState; }
    State<T>* GetPreState() const { return m_pPreviousState; }

    void SetCurrentState(State<T>* state) { m_pCurrentState = state; }
    void SetGlobalState(State<T>* state) { m_pGlobalState = state; }
    void SetPreviousState(State<T>* state) { m_pPreviousState = state; }

private:
    T* m_pOwner;
    State<T>* m_pCurrentState = nullptr;
    State<T>* m_pPreviousState = nullptr;
    State<T>* m_pGlobalState = nullptr;
};
