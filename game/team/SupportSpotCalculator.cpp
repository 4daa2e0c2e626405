#include "game/team/SupportSpotCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/match/framework/Goal.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// +1 for the side attacking toward +z (region left), -1 for the other: depths along the attack
// are z times this.
float AttackSign(team_region region) { return region == team_region::right ? -1.0f : 1.0f; }

}  // namespace

SupportSpotCalculator::SupportSpotCalculator(team_region teamRegion, SoccerTeam* team)
    : m_TeamRegion(teamRegion), m_pTeam(team), m_Spots(teamRegion == team_region::right ? &m_LeftSpots : &m_RightSpots) {}

float SupportSpotCalculator::OffsideLine(const Vector3& dribblePos) const {
    const float f = AttackSign(m_TeamRegion);
    float last = -std::numeric_limits<float>::infinity();
    float secondLast = last;
    if (const SoccerTeam* opponents = m_pTeam->GetOpponents()) {
        for (const MyPlayerBase* opponent : opponents->GetMembers()) {
            const float depth = f * opponent->Pos().z;
            if (depth > last) {
                secondLast = last;
                last = depth;
            } else if (depth > secondLast) {
                secondLast = depth;
            }
        }
    }
    return f * std::max(secondLast, f * dribblePos.z);
}

float SupportSpotCalculator::Score(const SupportSpot& spot, const Vector3& dribblePos, const Vector3& supportPos,
                                   float offsideLine) const {
    const Vector3 at = spot.m_vPos;
    float score = BaseScore;
    if (m_pTeam->isShootSafeFromAllOpponents(dribblePos, at, ParamLoader::shootSafeRadiuWithOpps)) {
        score += Spot_PassSafeScore;
    }
    const Vector3 goal = m_pTeam->OpponentsGoal()->Center().Flat();
    score += Spot_CanScoreFromPositionScore * (1.0f - Vector3::Angle(m_pTeam->HomeGoal()->Facing(), goal - at) / 180.0f);
    const float distanceSqr = std::clamp(Vector3::SqrDistance(dribblePos, at), 0.0f, farthestSpotDisSqr);
    score += Spot_DistFromControllingPlayerScore *
             std::fabs(1.0f - std::fabs(distanceSqr - bestPassDisSqr) / longestPassDisSqr);

    const float carrierX = dribblePos.x;
    const bool flank = carrierX < -CentralStripHalfWidth   ? at.x > 0.0f
                       : carrierX > CentralStripHalfWidth  ? at.x < 0.0f
                                                           : (supportPos.x <= carrierX && at.x <= carrierX) ||
                                                                 (supportPos.x >= carrierX && at.x >= carrierX);
    if (flank) score += Spot_CloseToPlayerScore;

    const float f = AttackSign(m_TeamRegion);
    const float depth = f * at.z;
    const float line = f * offsideLine;
    if (depth > 0.0f && depth > line) {
        score -= (depth - line) * OffsidePenaltyPerMetre + OffsidePenalty;
    } else if (f * dribblePos.z >= 0.0f) {
        const float fromBest = std::fabs(depth - BestSupportZLine);
        if (fromBest <= BestSupportZLineRange) {
            score += Spot_CloseToOffsideLineScore * (BestSupportZLineRange - fromBest) / BestSupportZLineRange;
        }
    }
    return score;
}

Vector3 SupportSpotCalculator::GetBestSupportingPosition(const MyPlayerBase* dribblePlayer,
                                                         const MyPlayerBase* supportPlayer) {
    if (dribblePlayer == nullptr || m_pTeam->HomeGoal() == nullptr || m_pTeam->OpponentsGoal() == nullptr) {
        if (m_pBestSupportingSpot) return m_pBestSupportingSpot->m_vPos;
        return supportPlayer != nullptr ? supportPlayer->Pos() : Vector3::zero();
    }
    m_pBestSupportingSpot.reset();
    const Vector3 dribblePos = dribblePlayer->Pos();
    const Vector3 supportPos = supportPlayer != nullptr ? supportPlayer->Pos() : dribblePos;
    const float offsideLine = OffsideLine(dribblePos);
    float bestScore = -std::numeric_limits<float>::infinity();
    const SupportSpot* best = nullptr;
    for (SupportSpot& spot : *m_Spots) {
        spot.m_dScore = Score(spot, dribblePos, supportPos, offsideLine);
        if (spot.m_dScore > bestScore) {
            bestScore = spot.m_dScore;
            best = &spot;
        }
    }
    if (best == nullptr) return supportPos;
    m_pBestSupportingSpot = *best;
    return best->m_vPos;
}
