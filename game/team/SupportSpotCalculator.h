#pragma once
// Scores the support spots of the half a side attacks, to find where its supporting player should
// run. The two spot lists are class-wide and rebuilt when a match is built. For now the calculator
// holds its weights and the list it scores; the scoring itself comes with the team's play.

#include <vector>

#include "game/team/SupportSpot.h"
#include "game/team/TeamRegion.h"

class SoccerTeam;

class SupportSpotCalculator {
public:
    // The spots of the half at the left end (z < 0) and at the right end.
    static inline std::vector<SupportSpot> m_LeftSpots;
    static inline std::vector<SupportSpot> m_RightSpots;

    SupportSpotCalculator(team_region teamRegion, SoccerTeam* team);

    // The list this side scores: the spots of the half it attacks.
    const std::vector<SupportSpot>& Spots() const { return *m_pSpots; }
    team_region Region() const { return m_TeamRegion; }
    SoccerTeam* Team() const { return m_pTeam; }

    float PassSafeScore = 2.0f;
    float CloseToPlayerScore = 2.0f;
    float CanScoreScore = 4.0f;
    float DistFromControllingPlayerScore = 4.0f;
    float CloseToOffsideLineScore = 10.0f;
    // The best support line lies this far from the side's goal, give or take BestSupportLineRange.
    float BestSupportLine = 37.49027f;
    float BestSupportLineRange = 30.0f;

private:
    team_region m_TeamRegion;
    SoccerTeam* m_pTeam;
    const std::vector<SupportSpot>* m_pSpots;
};
