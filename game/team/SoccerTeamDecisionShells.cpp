// SHELL until the side's marking exists: the operation the team states call, doing nothing.
#include "game/team/SoccerTeam.h"

void SoccerTeam::SetDefendingPlayer() {}
