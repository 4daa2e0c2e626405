/*
 * Builds a side's state machine, enters its start state and passes updates and telegrams on to it.
 */
#include "game/team/SoccerTeamEntity.h"

#include "game/team/SoccerTeamStates.h"

SoccerTeamEntity::SoccerTeamEntity(SoccerTeam* _soccerTeam, State<SoccerTeamEntity>* start_state)
    : stateMachine_(std::make_unique<StateMachine<SoccerTeamEntity>>(this)) {
    m_dSoccerTeamEntityData.m_pStateMachine = stateMachine_.get();
    m_dSoccerTeamEntityData.soccerTeam = _soccerTeam;
    stateMachine_->SetCurrentState(start_state);
    stateMachine_->SetPreviousState(start_state);
    stateMachine_->SetGlobalState(SoccerTeamStates::GlobalSoccerTeamState::GetInstance());
    // Comes last because Enter gets this entity and can reach the side and the machine through it,
    // so both must be set.
    if (start_state != nullptr) start_state->Enter(this);
}

void SoccerTeamEntity::Update() { GetFSM()->Update(); }

bool SoccerTeamEntity::HandleMessage(const Telegram& msg) { return GetFSM()->HandleMessage(msg); }
