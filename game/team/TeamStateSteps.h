#pragma once
// What the team states share: recording the side's phase, telling every member, the attack lines
// by the controller's line kind, and the user's footballer kept under his control.

#include "game/match/framework/MessageType.h"
#include "game/team/TeamState.h"

class SoccerTeam;

namespace TeamStateSteps {

void Record(SoccerTeam& team, team_state phase);
// The side's members in list order, keeper included, sender 0.
void TellMembers(const SoccerTeam& team, MessageType msg);
// The attack lines around the controller by his line kind (none for a keeper, or without a
// controller): at once, or on the pitch's line timers.
void UpdateAttackLines(SoccerTeam& team, bool useRegulator);
// When the user plays the side and controls a footballer, he stays under control after the
// phase telegram.
void KeepTheUsersFootballer(const SoccerTeam& team);

}  // namespace TeamStateSteps
