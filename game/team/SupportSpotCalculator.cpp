/*
 * Rates the spots a supporting run may aim for and keeps a copy of the best one.
 * GetBestSupportingPosition drives the work: it gathers opponents, carrier and supporter into a
 * Scene, derives the offside line, refreshes the cached angle terms when the goal or the number of
 * spots has changed, then scores the list in one pass. Depths are compared after multiplying z by
 * the attack sign, so one set of rules serves both directions of play.
 */
#include "game/team/SupportSpotCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/match/framework/Goal.h"
#include "game/match/pitch/MatchState.h"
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
    : m_TeamRegion(teamRegion), m_pTeam(team) {}

const std::vector<SupportSpot>& SupportSpotCalculator::Spots() const { return SpotList(); }

std::vector<SupportSpot>& SupportSpotCalculator::SpotList() const {
    MatchState::SupportSpotPart& spots = m_pTeam->Match().supportSpot;
    // The side that defends the right half attacks the left one, so region and list name are
    // opposites.
    return m_TeamRegion == team_region::right ? spots.m_LeftSpots : spots.m_RightSpots;
}

// Finds the two greatest opponent depths in one pass. With opponents at depths 50, 38 and 20 the
// line lies at 38, or at 42 if the carrier has reached 42. With fewer than two opponents
// secondLast stays at minus infinity and the carrier's own depth is the line.
float SupportSpotCalculator::OffsideLine(std::span<const Vector3> opponents, const Vector3& dribblePos) const {
    const float f = AttackSign(m_TeamRegion);
    float last = -std::numeric_limits<float>::infinity();
    float secondLast = last;
    for (const Vector3& opponent : opponents) {
        const float depth = f * opponent.z;
        if (depth > last) {
            secondLast = last;
            last = depth;
        } else if (depth > secondLast) {
            // Two opponents level at the greatest depth end up here, so both last and secondLast
            // hold that depth.
            secondLast = depth;
        }
    }
    // The sign is 1 or -1, so multiplying by it again turns the depth back into a pitch z.
    return f * std::max(secondLast, f * dribblePos.z);
}

void SupportSpotCalculator::ScoreAnglesToward(const Goal* opponentsGoal, const Vector3& homeGoalHeading) {
    m_CanScoreGoal = opponentsGoal;
    const Vector3 goal = opponentsGoal->Center().Flat();
    // Terms are stored in list order because the scoring loop pairs them with spots by index. Spot
    // positions must therefore stay put while the goal and the spot count stay the same.
    m_CanScoreTerms.clear();
    for (const SupportSpot& spot : SpotList()) {
        // Straight ahead gives 4, 45 degrees off gives 3, and directly backwards gives 0.
        m_CanScoreTerms.push_back(Spot_CanScoreFromPositionScore *
                                  (1.0f - Vector3::Angle(homeGoalHeading, goal - spot.m_vPos) / 180.0f));
    }
}

float SupportSpotCalculator::Score(const SupportSpot& spot, float canScore, const Scene& scene) const {
    const Vector3 at = spot.m_vPos;
    const Vector3 dribblePos = scene.dribblePos;
    float score = BaseScore;
    if (SoccerTeam::isShootSafeFromAllOpponents(scene.opponents, dribblePos, at, ParamLoader::shootSafeRadiuWithOpps)) {
        score += Spot_PassSafeScore;
    }
    score += canScore;
    // At the clamp the distance term is exactly 0, since (1156 - 256) / 900 is 1. Without it the
    // outer fabs would make the term rise again for spots farther away.
    const float distanceSqr = std::clamp(Vector3::SqrDistance(dribblePos, at), 0.0f, farthestSpotDisSqr);
    // A spot 16 m away earns the full 4; one 20 m away earns 4 * (1 - 144 / 900) = 3.36.
    score += Spot_DistFromControllingPlayerScore *
             std::fabs(1.0f - std::fabs(distanceSqr - bestPassDisSqr) / longestPassDisSqr);

    const float carrierX = dribblePos.x;
    const float supportX = scene.supportPos.x;
    // A carrier out wide favours spots across the centre line. Within the central strip, the edges
    // included, the favoured spots lie on the supporter's side of the carrier, and both sides
    // qualify when the two share the same x.
    const bool flank = carrierX < -CentralStripHalfWidth  ? at.x > 0.0f
                       : carrierX > CentralStripHalfWidth ? at.x < 0.0f
                                                          : (supportX <= carrierX && at.x <= carrierX) ||
                                                                (supportX >= carrierX && at.x >= carrierX);
    if (flank) score += Spot_CloseToPlayerScore;

    const float f = AttackSign(m_TeamRegion);
    const float depth = f * at.z;
    const float line = f * scene.offsideLine;
    // Spots at or short of the halfway line are exempt from the penalty, even when the line lies
    // deeper in the side's own half.
    if (depth > 0.0f && depth > line) {
        // Two metres beyond the line costs 2 * 0.3 + 3 = 3.6, and the depth bonus below is lost as
        // well.
        score -= (depth - line) * OffsidePenaltyPerMetre + OffsidePenalty;
    } else if (f * dribblePos.z >= 0.0f) {
        const float fromBest = std::fabs(depth - BestSupportZLine);
        if (fromBest <= BestSupportZLineRange) {
            // Falls linearly from 10 at the preferred depth to 5 at 15 m from it and 0 at 30 m.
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
    // Cleared before scoring, so an empty list leaves no best spot from an earlier evaluation.
    m_pBestSupportingSpot.reset();
    // The scene holds the opponents as a span, so this array has to live until the scoring is
    // done.
    std::array<Vector3, SoccerTeamData::PoseCount> gathered{};
    Scene scene{m_pTeam->OpponentPositions(gathered), dribblePlayer->Pos(), Vector3::zero(), 0.0f};
    // Without a supporter the carrier's position stands in, which makes the central flank rule pay
    // on both sides of him.
    scene.supportPos = supportPlayer != nullptr ? supportPlayer->Pos() : scene.dribblePos;
    scene.offsideLine = OffsideLine(scene.opponents, scene.dribblePos);
    std::vector<SupportSpot>& spots = SpotList();
    if (m_CanScoreGoal != m_pTeam->OpponentsGoal() || m_CanScoreTerms.size() != spots.size()) {
        ScoreAnglesToward(m_pTeam->OpponentsGoal(), m_pTeam->HomeGoal()->Facing());
    }
    // Scores can be negative because of the offside penalty, so the search starts from minus
    // infinity rather than 0.
    float bestScore = -std::numeric_limits<float>::infinity();
    const SupportSpot* best = nullptr;
    for (size_t i = 0; i < spots.size(); ++i) {
        SupportSpot& spot = spots[i];
        spot.m_dScore = Score(spot, m_CanScoreTerms[i], scene);
        if (spot.m_dScore > bestScore) {
            bestScore = spot.m_dScore;
            best = &spot;
        }
    }
    if (best == nullptr) return scene.supportPos;
    m_pBestSupportingSpot = *best;
    return best->m_vPos;
}
