#include "game/match/referee/Referee.h"

#include "game/match/pitch/SoccerPitch.h"
#include "game/match/referee/RefereeStates.h"
#include "game/match/tables/GameRegion.h"

namespace {

constexpr int kRefereeLine = 0;

}  // namespace

Referee::Referee(int playerID, SoccerTeam* home_team, State<Referee>* start_state, Player* player, PlayerRole role,
                 int standIndex, StandLeftOrRight _standLeftOrRight, PlayerCustom playerCustom,
                 PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName)
    : MyPlayerBase(playerID, player, home_team, role, standIndex, kRefereeLine, GameRegion::standMiddle,
                   _standLeftOrRight, playerCustom, playerFourPosition, CurrentStandPosName),
      pitch(SoccerPitch::GetInstance()),
      m_pStateMachine(this, start_state, RefereeStates::GlobalPlayerState::GetInstance()) {
    m_dMyPlayerBaseData.m_pPlayer = player;
    m_dMyPlayerBaseData.m_PlayerRole = role;
    m_pStateMachine.EnterCurrentState(this);
}
