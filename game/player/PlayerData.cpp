/*
 * Keeps the movement machine's current state beside a copied record, because the machine itself is
 * shared and moves on after the copy.
 */
#include "game/player/PlayerData.h"

PlayerData PlayerData::Snapshot() const {
    PlayerData copy = *this;
    copy.m_dCurrentMoveState = m_pPlayerMoveMachine ? m_pPlayerMoveMachine->GetCurrentState() : nullptr;
    return copy;
}

void PlayerData::ResumeStateAndStaticData() const {
    if (m_pPlayerMoveMachine) m_pPlayerMoveMachine->SetCurrentState(m_dCurrentMoveState);
}
