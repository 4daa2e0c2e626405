#pragma once
// Added for Player; the owner fills it in.
// Builds the role entity of a body for its PlayerRole: the role class with that class's start
// state, constructed with the arguments of MyPlayerBase's constructor. The start state places the
// body: footballers and keepers at their side's start spot, referees at theirs.

#include <memory>
#include <string>

#include "game/match/tables/PlayerRole.h"
#include "game/player/PlayerCustom.h"
#include "game/player/PlayerFourPosition.h"
#include "game/player/StandLeftOrRight.h"

class MyPlayerBase;
class Player;
class SoccerTeam;

std::unique_ptr<MyPlayerBase> CreateRoleEntity(int _playerID, Player* player, SoccerTeam* home_team, PlayerRole role,
                                               int _standIndex, int _whichZLineIndex, float _xBaseStandPos,
                                               StandLeftOrRight _standLeftOrRight, PlayerCustom _playerCusom,
                                               PlayerFourPosition _PlayerFourPosition,
                                               const std::string& CurrentStandPosName);
