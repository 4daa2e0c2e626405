#include "game/player/MyPlayerBase.h"

#include "game/match/pitch/SoccerPitch.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

MyPlayerBase::MyPlayerBase(int _playerID, Player* player, SoccerTeam* home_team, PlayerRole role, int _standIndex,
                           int _whichZLineIndex, PlayerFourPosition _PlayerFourPosition,
                           const std::string& CurrentStandPosName) {
    MyPlayerBaseData& data = m_dMyPlayerBaseData;
    data.m_PlayerRole = role;
    data.m_pPlayer = player;
    data.m_PlayerInfo.playerID = _playerID;
    data.m_PlayerInfo.playerStand = CurrentStandPosName;
    data.m_pTeam = home_team;
    data.m_pStandPositionParameter = {_PlayerFourPosition, _whichZLineIndex, _whichZLineIndex, _standIndex};
    if (const SoccerPitch* pitch = SoccerPitch::GetInstance()) data.ball = pitch->Ball();
}

TelegramTeam* MyPlayerBase::GetParent() const { return m_dMyPlayerBaseData.m_pTeam; }

// Added for Player; the owner fills it in.
engine::Vector3 MyPlayerBase::Pos() const {
    const Player* body = m_dMyPlayerBaseData.m_pPlayer;
    return body != nullptr ? body->Pos() : engine::Vector3::zero();
}
