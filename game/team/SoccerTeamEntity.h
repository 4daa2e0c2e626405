#pragma once
// A side's entity: it runs the team state machine, to which the pitch sends its telegrams, under
// the global state GlobalSoccerTeamState.

#include <memory>

#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/StateMachine.h"
#include "game/team/SoccerTeamEntityData.h"

class SoccerTeamEntity : public MyBaseGameEntity {
public:
    // The start state is current and previous state and is entered at once, without an Exit.
    SoccerTeamEntity(SoccerTeam* _soccerTeam, State<SoccerTeamEntity>* start_state);

    void Update();
    bool HandleMessage(const Telegram& msg) override;
    StateMachine<SoccerTeamEntity>* GetFSM() const { return m_dSoccerTeamEntityData.m_pStateMachine; }
    SoccerTeam& Team() const { return *m_dSoccerTeamEntityData.soccerTeam; }

    SoccerTeamEntityData m_dSoccerTeamEntityData;

private:
    std::unique_ptr<StateMachine<SoccerTeamEntity>> stateMachine_;
};
