// SHELLS until the side's lines, running positions and marking exist: the operations the team
// states call, each doing nothing.
#include "game/team/SoccerTeam.h"

void SoccerTeam::HalfbackDribbleAttackLines(bool) {}

void SoccerTeam::RearguardDribbleAttackLines(bool) {}

void SoccerTeam::JudgeOtherPlayersRunningPosition() {}

void SoccerTeam::JudgeThePlayerShouldRunBack() {}

void SoccerTeam::SetDefendingPlayer() {}
