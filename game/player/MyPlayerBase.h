#pragma once
// The AI entity of every footballer and referee. Its body (Player) builds it and holds it; the
// entity's record holds the body back. For now every footballer is this base entity, which acts on
// no telegram and does nothing in its step.

#include <string>

#include "game/match/framework/MyBaseGameEntity.h"
#include "game/player/MyPlayerBaseData.h"

class MyPlayerBase : public MyBaseGameEntity {
public:
    MyPlayerBase(int _playerID, Player* player, SoccerTeam* home_team, PlayerRole role, int _standIndex,
                 int _whichZLineIndex, PlayerFourPosition _PlayerFourPosition, const std::string& CurrentStandPosName);

    // The player's team (none for an entity without one).
    TelegramTeam* GetParent() const override;
    // One logic step, called by the body.
    virtual void Update() {}

    PlayerRole Role() const { return m_dMyPlayerBaseData.m_PlayerRole; }
    Player* Body() const { return m_dMyPlayerBaseData.m_pPlayer; }
    SoccerTeam* Team() const { return m_dMyPlayerBaseData.m_pTeam; }
    PlayerFourPosition FourPosition() const {
        return m_dMyPlayerBaseData.m_pStandPositionParameter.m_PlayerFourPosition;
    }

    MyPlayerBaseData m_dMyPlayerBaseData;

    // Added for the pitch's foul phase; the owner fills it in.
    // Whether the point lies in the side's own penalty area (the widened area test).
    bool BallInBigExclusionArea(const engine::Vector3& postion) const;
};
