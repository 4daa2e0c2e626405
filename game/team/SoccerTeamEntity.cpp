#include "game/team/SoccerTeamEntity.h"

#include "game/team/SoccerTeamStates.h"

SoccerTeamEntity::SoccerTeamEntity(SoccerTeam* team)
    : stateMachine_(std::make_unique<StateMachine<SoccerTeamEntity>>(this)) {
    m_dSoccerTeamEntityData.m_pStateMachine = stateMachine_.get();
    m_dSoccerTeamEntityData.team = team;
    stateMachine_->SetGlobalState(SoccerTeamStates::GlobalSoccerTeamState::GetInstance());
    stateMachine_->InitState(SoccerTeamStates::GameStart::GetInstance());
}

void SoccerTeamEntity::Update() { GetFSM()->Update(); }

bool SoccerTeamEntity::HandleMessage(const Telegram& msg) { return GetFSM()->HandleMessage(msg); }
