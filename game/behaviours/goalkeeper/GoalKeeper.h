#pragma once
// The keeper's AI entity: the footballer of formation slot 0, with his own state machine over the
// keeper states. For now he is built in his start state, which lines him up before the match; his
// positioning, saves and distribution follow with the keeper's states.

#include <string>

#include "engine/core/Vector3.h"
#include "game/player/RoleEntity.h"

class GoalKeeper : public RoleEntity<GoalKeeper> {
public:
    // Squared semi-axes (across and along the pitch) of the ellipse in which a team-mate covers an
    // attacker, and the long-ball edges of the left and right halves.
    static constexpr float aSqr = 144.0f;
    static constexpr float bSqr = 306.25f;
    static constexpr float closesedEdgeLeft = -35.2753f;
    static constexpr float closesedEdgeRight = 35.2753f;

    // Built on line 0 with the base x in the middle; enters the start state at once and hides the
    // ball held in the body's hands.
    GoalKeeper(int playerID, SoccerTeam* home_team, State<GoalKeeper>* start_state, Player* player, PlayerRole role,
               int standIndex, StandLeftOrRight _standLeftOrRight, PlayerCustom playerCustom,
               PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName);
};
