#pragma once
// The team entity's record, a copyable value: its state machine (shared, not owned), the side and
// the stand-in taker's progress.

#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/team/StandInTaker.h"

class SoccerTeam;
class SoccerTeamEntity;

struct SoccerTeamEntityData {
    StateMachine<SoccerTeamEntity>* m_pStateMachine = nullptr;
    // Filled only in snapshots.
    State<SoccerTeamEntity>* m_dCurrentState = nullptr;
    SoccerTeam* team = nullptr;
    StandInTaker::Data standInTaker;
};
