#pragma once
// A side's changing state, a copyable value: its record, colour and half, its footballers (the
// live list, in formation slot order, slot 0 the keeper), the goals and areas of its half, who
// controls, receives, serves and is closest to the ball, and its formation lines. References are
// non-owning, but for the support-spot calculator, which the copies share.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/data/CountryTeamProperties.h"
#include "game/team/TeamColor.h"
#include "game/team/TeamRegion.h"

class ForcesFigureAssistCal;
class Goal;
class MyPlayerBase;
class Region;
class RunModePara_PathFollowing;
class SoccerTeam;
class SoccerTeamEntity;
class SupportSpotCalculator;

// Where a footballer stood when an offside was flagged.
struct SavedPlayerPlacement {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

struct SoccerTeamData {
    static constexpr int LineCount = 6;

    CountryTeamProperties m_dTeamProperties;
    std::vector<MyPlayerBase*> m_pPlayers;
    MyPlayerBase* m_pGoalKeeper = nullptr;
    team_color m_Color = team_color::blue;
    team_region m_pTeamRegion = team_region::left;
    SoccerTeam* m_pOpponents = nullptr;
    const Goal* m_pOpponentsGoal = nullptr;
    const Goal* m_pHomeGoal = nullptr;
    const Region* m_pHomeBigExclusionArea = nullptr;
    const Region* m_pHomeSmallExclusionArea = nullptr;
    // The path-search grid of the side's ball carrier and his planned route (none yet).
    ForcesFigureAssistCal* m_pForcesFigureAssistCal = nullptr;
    RunModePara_PathFollowing* m_pFigureFindWayPathFollowing = nullptr;
    std::shared_ptr<SupportSpotCalculator> m_pSupportSpotCalc;
    MyPlayerBase* m_pPlayerClosestToBall = nullptr;
    float m_dDistSqToBallOfClosestPlayer = 0.0f;
    MyPlayerBase* m_pControllingPlayer = nullptr;
    MyPlayerBase* m_pReceivingPlayer = nullptr;
    SoccerTeamEntity* m_pTeamEntity = nullptr;
    bool isServeTeam = false;
    // The side's taker at the current restart.
    MyPlayerBase* teamServer = nullptr;
    // The z of the side's formation lines 0 to 5, and the footballers of each line.
    std::array<float, LineCount> m_dPlayersLines{};
    std::array<std::vector<MyPlayerBase*>, LineCount> m_pLinesPeople;
    // Each member's placement when an offside was flagged, by list index.
    std::vector<SavedPlayerPlacement> savedPlacements;

    // The z of the offside line found by the last offside test.
    static inline float ZOffsidePos = 0.0f;
};
