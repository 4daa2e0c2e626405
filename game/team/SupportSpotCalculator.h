#pragma once
// Scores the support spots of the half a side attacks, to find where its supporting player should
// run: a spot scores for a safe pass from the carrier, for its angle on the goal, for lying about
// 16 m from the carrier, for the flank the carrier leaves open and, while the carrier is in the
// opponents' half, for its depth, minus a penalty for lying beyond the offside line. The two spot
// lists are the match's (MatchState::supportSpot), built with the pitch; every evaluation rewrites
// the scores of the list it scores. The first of equal spots in list order wins.
//
// A copy (the replay snapshot's) scores the same list and keeps its own copy of the best spot.

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/team/SupportSpot.h"
#include "game/team/TeamRegion.h"

class Goal;
class MyPlayerBase;
class SoccerTeam;

class SupportSpotCalculator {
public:
    SupportSpotCalculator(team_region teamRegion, SoccerTeam* team);

    // The position of the best spot for that carrier and supporter, kept as the best spot. Without
    // a carrier nothing is evaluated: the last best spot's position, else the supporter's (the
    // origin without either).
    engine::Vector3 GetBestSupportingPosition(const MyPlayerBase* dribblePlayer, const MyPlayerBase* supportPlayer);

    // The list this side scores: the spots of the half it attacks.
    const std::vector<SupportSpot>& Spots() const;
    const std::optional<SupportSpot>& BestSupportingSpot() const { return m_pBestSupportingSpot; }
    team_region Region() const { return m_TeamRegion; }
    SoccerTeam* Team() const { return m_pTeam; }

    // The best pass and the longest one counted (squared, m^2).
    static constexpr float bestPassDisSqr = 256.0f;
    static constexpr float longestPassDisSqr = 900.0f;
    // The carrier-to-spot distance counts up to this (squared: 34 m).
    static constexpr float farthestSpotDisSqr = 1156.0f;
    // The preferred depth (|z|) and how far from it the depth rule still pays.
    static constexpr float BestSupportZLine = 37.49027f;
    static constexpr float BestSupportZLineRange = 30.0f;
    // The flank rule holds for a carrier this far across (m).
    static constexpr float CentralStripHalfWidth = 5.0f;
    // Beyond the offside line a spot loses this much, and this much more per metre.
    static constexpr float OffsidePenalty = 3.0f;
    static constexpr float OffsidePenaltyPerMetre = 0.3f;
    static constexpr float BaseScore = 0.1f;
    static constexpr float Spot_PassSafeScore = 2.0f;
    static constexpr float Spot_CanScoreFromPositionScore = 4.0f;
    static constexpr float Spot_DistFromControllingPlayerScore = 4.0f;
    static constexpr float Spot_CloseToPlayerScore = 2.0f;
    static constexpr float Spot_CloseToOffsideLineScore = 10.0f;

private:
    // The match's list of the half this side attacks.
    std::vector<SupportSpot>& SpotList() const;
    // The z past which a spot is offside: the second-last opponent's, or the carrier's beyond it.
    float OffsideLine(std::span<const engine::Vector3> opponents, const engine::Vector3& dribblePos) const;
    // What one evaluation scores every spot against.
    struct Scene {
        std::span<const engine::Vector3> opponents;
        engine::Vector3 dribblePos;
        engine::Vector3 supportPos;
        float offsideLine;
    };
    // The score of the spot, given its angle term.
    float Score(const SupportSpot& spot, float canScore, const Scene& scene) const;
    // Fills the angle term of every spot for the goal the side attacks: 4 (1 - a / 180), a the
    // angle between the side's attack direction and the way from the spot to that goal's centre.
    // It depends on nothing else, so it is worked out once for the goal.
    void ScoreAnglesToward(const Goal* opponentsGoal, const engine::Vector3& homeGoalHeading);

    team_region m_TeamRegion;
    SoccerTeam* m_pTeam;
    std::optional<SupportSpot> m_pBestSupportingSpot;
    std::vector<float> m_CanScoreTerms;
    const Goal* m_CanScoreGoal = nullptr;
};
