#include "game/player/MyPlayerBase.h"

#include "game/match/framework/Region.h"
#include "game/match/pitch/SoccerPitch.h"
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

bool MyPlayerBase::BallInBigExclusionArea(const engine::Vector3& postion) const {
    const SoccerTeam* team = Team();
    const Region* area = team ? team->m_dSoccerTeamData.m_pHomeBigExclusionArea : nullptr;
    return area != nullptr && area->Inside(postion);
}
