#pragma once
// A side's changing state, a copyable value: the line-up record it plays, its half, phase, entity,
// lines and formation, its footballers (the live list, in formation slot order, slot 0 the keeper)
// with the lists its line and marking rules keep, the goals and areas of its half, who steals,
// serves, receives, controls, supports and is closest to the ball, its support spots, path search
// and attack-line values, and the members' poses kept at an offside. References to other actors
// are non-owning.
//
// A plain copy shares the support-spot calculator; Snapshot() is the copy a replay keeps, with a
// calculator of its own. The values both sides share are the match's (MatchState).

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/data/CountryTeamProperties.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/tables/TeamFormation.h"
#include "game/player/AnimationType.h"
#include "game/player/RunModePara_PathFollowing.h"
#include "game/team/AttackLineStates.h"
#include "game/team/AttackTempParam.h"
#include "game/team/ForcesFigureAssist.h"
#include "game/team/TeamColor.h"
#include "game/team/TeamRegion.h"
#include "game/team/TeamState.h"

class Goal;
class MyPlayerBase;
class Region;
class SoccerPitch;
class SoccerTeam;
class SoccerTeamEntity;
class SupportSpotCalculator;

struct SoccerTeamData {
    static constexpr int LineValueCount = 10;
    static constexpr int LineCount = 6;
    static constexpr int PoseCount = 11;

    // The copy a replay snapshot keeps.
    SoccerTeamData Snapshot() const;

    int TeamID = 0;
    // The line-up the side plays now: the record it was built from, replaced when line-up changes
    // are applied.
    CountryTeamProperties TeamInfo;
    team_region m_pTeamRegion = team_region::left;
    team_state m_pCurrentTeamState = team_state::gameStart;
    SoccerTeamEntity* m_pTeamEntity = nullptr;
    // The z of the side's lines: 1 (deepest) to 5 are the five lines a footballer stands on; 0 (the
    // keeper's) and 6 to 9 are never set.
    std::array<float, LineValueCount> m_dPlayersLines{};
    team_formation m_pTeamFormation = team_formation::m_d_442_1;
    team_color m_Color = team_color::blue;
    std::vector<MyPlayerBase*> m_pPlayers;
    // Members the running-position rules moved off their own line, and those given a run-off.
    std::vector<MyPlayerBase*> m_pPlayersNotInRightRow;
    std::vector<MyPlayerBase*> m_pPlayersNotInRightPosRunOff;
    // The members whose formation place is on each line, 0 (the keeper) to 5.
    std::array<std::vector<MyPlayerBase*>, LineCount> m_pLinesPeople;
    // Whether each line's members are spread across the pitch now.
    std::array<bool, LineCount> m_dHasChangePlayerNum{};
    // Opponents in the side's own third who have a marker, and their markers, pairwise.
    std::vector<MyPlayerBase*> m_pOppsPlayersInDangerousRegion;
    std::vector<MyPlayerBase*> m_pPlayersDefendOppsInDangerousRegion;
    // The member sent to win the ball.
    MyPlayerBase* m_pPlayerStealing = nullptr;
    SoccerPitch* m_pPitch = nullptr;
    const Goal* m_pOpponentsGoal = nullptr;
    const Goal* m_pHomeGoal = nullptr;
    const Region* m_pHomeBigExclusionArea = nullptr;
    const Region* m_pHomeSmallExclusionArea = nullptr;
    SoccerTeam* m_pOpponents = nullptr;
    bool isServeTeam = false;
    MyPlayerBase* m_pReceivingPlayer = nullptr;
    MyPlayerBase* m_pControllingPlayer = nullptr;
    MyPlayerBase* m_pSupportingPlayer = nullptr;
    // The outfield member last found nearest the ball, and his squared distance.
    MyPlayerBase* m_pPlayerClosestToBall = nullptr;
    MyPlayerBase* m_pGoalKeeper = nullptr;
    // The taker of the current restart.
    MyPlayerBase* teamServer = nullptr;
    float m_dDistSqToBallOfClosestPlayer = std::numeric_limits<float>::infinity();
    // The side's keeper holds the ball.
    bool m_pGoalKeeperGetTheBall = false;
    // The side's last pass has not yet reached a team-mate's control, and no opponent touched it.
    bool passAwaitingReception = false;
    // The side's last shot was counted on target and its move goes on: play has not restarted
    // and the other side has not had the ball since. A goal from it is that shot on target.
    bool shotOnTargetInPlay = false;
    std::shared_ptr<SupportSpotCalculator> m_pSupportSpotCalc;
    ForcesFigureAssist m_pForcesFigureAssistCal;
    // The 3 s timer of the ball carrier's path search, and the path he follows.
    FlexibleTimeController m_pFigureFindWayUpdateTime;
    RunModePara_PathFollowing m_pFigureFindWayPathFollowing;
    AttackTempParam m_dAttackTempParam;
    // Each member's pose when an offside was flagged, by list index.
    std::array<engine::Vector3, PoseCount> positions{};
    std::array<engine::Quaternion, PoseCount> rotations{};
    std::array<std::string, PoseCount> animationName{};
    std::array<animation_type, PoseCount> animationType{};
    std::array<float, PoseCount> animationTime{};
};
