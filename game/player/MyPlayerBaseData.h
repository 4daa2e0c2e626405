#pragma once
// The changing state of a footballer's or referee's AI entity, a copyable value. References to the
// body, the team and the ball are non-owning.

#include "engine/core/Vector3.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/referee/RefereePlayAniStates.h"
#include "game/match/referee/UpCardStates.h"
#include "game/match/tables/PlayerRole.h"
#include "game/player/AboutStandPositionParameter.h"
#include "game/player/PlayerDataStatistics.h"
#include "game/player/PlayerInfo.h"

class Player;
class SoccerBall;
class SoccerTeam;

struct MyPlayerBaseData {
    PlayerRole m_PlayerRole = PlayerRole::center_forward;
    Player* m_pPlayer = nullptr;
    PlayerInfo m_PlayerInfo;
    // The footballer's team; for a referee the blue team.
    SoccerTeam* m_pTeam = nullptr;
    AboutStandPositionParameter m_pStandPositionParameter;
    // The taker and the chosen receiver of the current restart.
    bool isServer = false;
    bool isServeReceiver = false;
    SoccerBall* ball = nullptr;

    // Added for Referee and the pitch's foul phase; the owner fills it in.
    // The footballer's bookings; an assistant's followed side, run target, heading on arrival and
    // z range; the main referee's run target and the step of his card sequence; two timers and the
    // phase of a referee's signal.
    PlayerDataStatistics m_dPlayerDataStatistics;
    SoccerTeam* FollowTeam = nullptr;
    engine::Vector3 tempBallPos;
    engine::Vector3 runToDestination;
    engine::Vector3 ReceiveHeading;
    FlexibleTimeController timeRegulatorCommonStates;
    FlexibleTimeController updateTimeCommonState;
    UpCardStates currentUpCardState = UpCardStates::InitState;
    RefereePlayAniStates refereePlayAniStates = RefereePlayAniStates::Running;
    float MinYoffset = 0.0f;
    float MaxYoffset = 0.0f;
};
