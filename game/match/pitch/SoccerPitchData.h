#pragma once
// The match-wide record, a copyable value: the actors of the match (non-owning), the pitch regions,
// who serves and who has the ball, the frame loop's carried time, the logic positions kept while
// bodies are drawn ahead of them, the whistle and line timers, the foul record and the clock.
// The values the whole match shares (the clock, the step length, the phase) are the pitch's
// MatchState.

#include <array>

#include "engine/core/Vector3.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/framework/TimeRegulatorUpdate.h"
#include "game/match/pitch/BlewWhistleState.h"
#include "game/match/pitch/GameFoulPara.h"
#include "game/match/pitch/GameTimeController.h"
#include "game/match/pitch/PitchState.h"
#include "game/match/tables/ParamLoader.h"
#include "game/team/TeamColor.h"

class GoalScoresController;
class Goal;
class InputEntity;
class MyControlPlayer;
class Player;
class Region;
class SoccerBall;
class SoccerPitchEntity;
class SoccerTeam;

class SoccerPitchData {
public:
    static constexpr int TeamSlots = 11;

    // A copy for a replay snapshot: this record without the half-time advert flag.
    SoccerPitchData Snapshot() const;

    InputEntity* inputEntity = nullptr;
    MyControlPlayer* m_pControlledPlayer = nullptr;
    SoccerPitchEntity* pitchEntity = nullptr;
    SoccerBall* m_pBall = nullptr;
    SoccerTeam* m_pRedTeam = nullptr;
    SoccerTeam* m_pBlueTeam = nullptr;
    Player* m_pLeftTopJudger = nullptr;
    Player* m_pRightDownJuder = nullptr;
    Player* m_pMainJuder = nullptr;
    const Goal* m_pLeftGoal = nullptr;
    const Region* m_pLeftBigExclusionArea = nullptr;
    const Region* m_pLeftSmallExclusionArea = nullptr;
    const Goal* m_pRightGoal = nullptr;
    const Region* m_pRightBigExclusionArea = nullptr;
    const Region* m_pRightSmallExclusionArea = nullptr;
    // The pitch rectangle; its Inside is the ball-in-play test.
    const Region* m_pPlayingArea = nullptr;
    // The team to serve the next restart, and the side in possession.
    SoccerTeam* m_pServeTeam = nullptr;
    team_color m_pCurrentControlTeam = team_color::blue;
    GoalScoresController* m_pScoreController = nullptr;
    // Frame time not yet consumed by logic steps, and the steps run in the current frame.
    float executionTime = 0.0f;
    int loops = 0;
    // Saved for an offside restart.
    engine::Vector3 ballPos;
    Player* currentControlPlayer = nullptr;
    // Logic positions kept while the bodies are drawn ahead of them.
    engine::Vector3 leftTopJudgerPos;
    engine::Vector3 rightDownJuderPos;
    engine::Vector3 MainJuderPos;
    engine::Vector3 ballPosLinear;
    // How long the ball has stayed in the controlling side's own half at a period's end.
    TimeRegulatorUpdate timeRegulatorForWhistle;
    // Pace the teams' attack and defence line updates (armed by SoccerPitch::ResetLineUpdateTime).
    FlexibleTimeController AttackLine1Reg, AttackLine2Reg, AttackLine3Reg, AttackLine4Reg, AttackLine5Reg;
    FlexibleTimeController DefendLine1Reg, DefendLine2Reg, DefendLine3Reg, DefendLine4Reg, DefendLine5Reg;
    std::array<engine::Vector3, TeamSlots> blueTeamPlayersPos{};
    std::array<engine::Vector3, TeamSlots> redTeamPlayersPos{};
    GameFoulPara m_dFoulParameter{false, nullptr, false};
    GameTimeController gameTimeControl;
    BlewWhistleState currentBlewWhistleState = BlewWhistleState::WaitingGameOverTime;
    FlexibleTimeController BlewWhistleTimeRegualator;
    // Set by the half-time rest screen when it shows an advert.
    bool HasShowGamePauseAds = false;

    // Most logic steps per rendered frame (set by the quality tier).
    static inline int Max_Frame_Skip = 3;
};
