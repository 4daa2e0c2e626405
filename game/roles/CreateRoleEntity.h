#pragma once
// Builds a footballer's or referee's AI entity for his role: the role class of the role value
// (an outfield role class, GoalKeeper or Referee) with that class's start state, entered at once.
// The arguments are those of MyPlayerBase's constructor; a role value outside the table gets a
// plain MyPlayerBase that does nothing, with an error line.

#include <memory>
#include <string>

#include "game/match/tables/PlayerRole.h"
#include "game/player/PlayerCustom.h"
#include "game/player/PlayerFourPosition.h"
#include "game/player/StandLeftOrRight.h"

class MyPlayerBase;
class Player;
class SoccerTeam;

std::unique_ptr<MyPlayerBase> CreateRoleEntity(int playerID, Player* player, SoccerTeam* home_team, PlayerRole role,
                                               int standIndex, int whichZLineIndex, float xBaseStandPos,
                                               StandLeftOrRight standLeftOrRight, PlayerCustom playerCustom,
                                               PlayerFourPosition playerFourPosition,
                                               const std::string& CurrentStandPosName);
