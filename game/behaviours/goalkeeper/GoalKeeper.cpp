#include "game/behaviours/goalkeeper/GoalKeeper.h"

#include "engine/core/Object.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/Player.h"

namespace {

constexpr int kKeeperLine = 0;

}  // namespace

GoalKeeper::GoalKeeper(int playerID, SoccerTeam* home_team, State<GoalKeeper>* start_state, Player* player,
                       PlayerRole role, int standIndex, StandLeftOrRight _standLeftOrRight, PlayerCustom playerCustom,
                       PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName)
    : RoleEntity(playerID, player, home_team, role, standIndex, kKeeperLine, GameRegion::standMiddle,
                 _standLeftOrRight, playerCustom, playerFourPosition, CurrentStandPosName) {
    StartStateMachine(this, start_state, GoalKeeperStates::GlobalPlayerState::GetInstance());
    if (player != nullptr && player->bodyBall != nullptr) player->bodyBall->SetActive(false);
}
