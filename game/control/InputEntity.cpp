/*
 * Runs an input state machine that the entity owns, while the touched flag sits in InputPool and
 * so is shared by all instances.
 */
#include "game/control/InputEntity.h"

#include "game/control/InputPool.h"
#include "game/match/pitch/SoccerPitch.h"

InputEntity::InputEntity(State<InputEntity>* startState, MyControlPlayer* controlPlayer)
    : stateMachine_(std::make_unique<StateMachine<InputEntity>>(this)) {
    if (const SoccerPitch* pitch = SoccerPitch::GetInstance()) m_dInputEntityData.ball = pitch->Ball();
    m_dInputEntityData.controlPlayer = controlPlayer;
    m_dInputEntityData.m_pStateMachine = stateMachine_.get();
    stateMachine_->SetCurrentState(startState);
    stateMachine_->SetPreviousState(startState);
    // Enter comes last so that the start state finds the record already filled.
    if (startState != nullptr) startState->Enter(this);
}

void InputEntity::Update() { GetFSM()->Update(); }

bool InputEntity::GetTouched() { return InputPool::hasTouched; }

void InputEntity::SetTouched(bool touched) { InputPool::hasTouched = touched; }
