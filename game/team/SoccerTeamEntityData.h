#pragma once
// The team entity's record, a copyable value: its state machine (shared, not owned), the side, the
// update timer of the attacking and defending states and what the foul state keeps.
//
// Snapshot() is the copy a replay keeps: the same machine with its current state remembered and a
// timer of its own; ResumeStateAndStaticData puts that state back without Exit or Enter.

#include <optional>

#include "engine/core/Vector3.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/match/framework/TimeRegulatorAfterFirst.h"
#include "game/match/tables/PlayerRole.h"

class SoccerTeam;
class SoccerTeamEntity;

struct SoccerTeamEntityData {
    SoccerTeamEntityData Snapshot() const;
    void ResumeStateAndStaticData() const;

    StateMachine<SoccerTeamEntity>* m_pStateMachine = nullptr;
    // Filled only in snapshots.
    State<SoccerTeamEntity>* m_dCurrentState = nullptr;
    SoccerTeam* soccerTeam = nullptr;
    // The lines, running positions and marking are refreshed each time it runs out; none until the
    // side first attacks or defends.
    std::optional<TimeRegulatorAfterFirst> updateTimeRegulator;
    // The role looked for, and where the fouler stood, when the foul state was entered.
    PlayerRole tempRole = PlayerRole::center_forward;
    engine::Vector3 foulPlayerPos;
};
