/*
 * Remembers the team machine's current state in a copy and later puts it back.
 */
#include "game/team/SoccerTeamEntityData.h"

SoccerTeamEntityData SoccerTeamEntityData::Snapshot() const {
    SoccerTeamEntityData copy(*this);
    if (m_pStateMachine != nullptr) copy.m_dCurrentState = m_pStateMachine->GetCurrentState();
    return copy;
}

void SoccerTeamEntityData::ResumeStateAndStaticData() const {
    // Call it on a snapshot: elsewhere m_dCurrentState keeps its null default.
    if (m_pStateMachine != nullptr) m_pStateMachine->SetCurrentState(m_dCurrentState);
}
