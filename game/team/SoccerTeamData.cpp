/*
 * Copies a side's state member by member, then clones the support-spot calculator unless it is
 * null.
 */
#include "game/team/SoccerTeamData.h"

#include "game/team/SupportSpotCalculator.h"

SoccerTeamData SoccerTeamData::Snapshot() const {
    SoccerTeamData copy = *this;
    if (m_pSupportSpotCalc != nullptr) copy.m_pSupportSpotCalc = std::make_shared<SupportSpotCalculator>(*m_pSupportSpotCalc);
    return copy;
}
