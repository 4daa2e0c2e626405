/*
 * Builds the state machine around this entity and forwards updates and telegrams to it through the
 * raw pointer in the data record, which stays valid because the entity owns the machine.
 */
#include "game/match/pitch/SoccerPitchEntity.h"

#include "game/match/pitch/SoccerPitchStates.h"

SoccerPitchEntity::SoccerPitchEntity(SoccerPitch* pitch)
    : stateMachine_(std::make_unique<StateMachine<SoccerPitchEntity>>(this)) {
    m_dSoccerPitchEntityData.pitch = pitch;
    m_dSoccerPitchEntityData.m_pStateMachine = stateMachine_.get();
    stateMachine_->SetGlobalState(SoccerPitchStates::GlobalSoccerPitchState::GetInstance());
}

void SoccerPitchEntity::Update() {
    if (GetFSM() != nullptr) GetFSM()->Update();
}

bool SoccerPitchEntity::HandleMessage(const Telegram& msg) {
    return GetFSM() != nullptr && GetFSM()->HandleMessage(msg);
}
