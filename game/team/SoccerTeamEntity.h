#pragma once
// A side's entity: the team state machine, to which the pitch sends its telegrams. It starts in
// the team state GameStart, with the global state GlobalSoccerTeamState.

#include <memory>

#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/StateMachine.h"
#include "game/team/SoccerTeamEntityData.h"

class SoccerTeamEntity : public MyBaseGameEntity {
public:
    explicit SoccerTeamEntity(SoccerTeam* team);

    void Update();
    bool HandleMessage(const Telegram& msg) override;
    StateMachine<SoccerTeamEntity>* GetFSM() const { return m_dSoccerTeamEntityData.m_pStateMachine; }

    SoccerTeamEntityData m_dSoccerTeamEntityData;

private:
    std::unique_ptr<StateMachine<SoccerTeamEntity>> stateMachine_;
};
