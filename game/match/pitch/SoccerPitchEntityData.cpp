#include "game/match/pitch/SoccerPitchEntityData.h"

SoccerPitchEntityData SoccerPitchEntityData::Snapshot() const {
    SoccerPitchEntityData copy(*this);
    if (m_pStateMachine != nullptr) copy.m_dCurrentState = m_pStateMachine->GetCurrentState();
    copy.tutorialParameter = TutorialParameter{};
    return copy;
}

void SoccerPitchEntityData::ResumeStateAndStaticData() const {
    if (m_pStateMachine != nullptr) m_pStateMachine->SetCurrentState(m_dCurrentState);
}
