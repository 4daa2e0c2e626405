#include "game/team/SupportSpotCalculator.h"

SupportSpotCalculator::SupportSpotCalculator(team_region teamRegion, SoccerTeam* team)
    : m_TeamRegion(teamRegion),
      m_pTeam(team),
      m_pSpots(teamRegion == team_region::right ? &m_LeftSpots : &m_RightSpots) {}
