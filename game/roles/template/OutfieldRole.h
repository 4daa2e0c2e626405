#pragma once
// The shape every outfield role class shares: the MyPlayerBase part, its own state machine over
// the role's state family, and the replay hooks. Each role class is this template with the role's
// own rules as its parameter (CenterBack is OutfieldRole<CenterBackRules>), so every role class
// is a type of its own with state singletons of its own; the rules types are where each role's
// stand points and x-base reset belong.

#include <string>

#include "game/player/RoleEntity.h"
#include "game/roles/template/OutfieldRoleStates.h"

template <class Rules>
class OutfieldRole final : public RoleEntity<OutfieldRole<Rules>> {
public:
    // The MyPlayerBase part from the arguments, then the machine in the start state under the
    // family's global state; the start state is entered at once.
    OutfieldRole(int playerID, SoccerTeam* home_team, State<OutfieldRole>* start_state, Player* player, PlayerRole role,
                 int standIndex, int whichZLineIndex, float xBaseStandPos, StandLeftOrRight _standLeftOrRight,
                 PlayerCustom playerCustom, PlayerFourPosition playerFourPosition,
                 const std::string& CurrentStandPosName)
        : RoleEntity<OutfieldRole>(playerID, player, home_team, role, standIndex, whichZLineIndex, xBaseStandPos,
                                   _standLeftOrRight, playerCustom, playerFourPosition, CurrentStandPosName) {
        this->StartStateMachine(this, start_state, OutfieldRoleStates::GlobalPlayerState<OutfieldRole>::GetInstance());
    }
};
