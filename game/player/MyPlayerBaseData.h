#pragma once
// The changing state of a footballer's or referee's AI entity, a copyable value. References to the
// body, the team and the ball are non-owning.

#include "game/match/tables/PlayerRole.h"
#include "game/player/AboutStandPositionParameter.h"
#include "game/player/PlayerCapacity.h"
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

    // Added for Player; the owner fills it in.
    PlayerCapacity m_pPlayerCapacity;
};
