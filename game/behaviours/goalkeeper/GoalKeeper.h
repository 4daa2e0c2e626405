#pragma once
// The keeper's AI entity: the footballer of formation slot 0, with his own state machine over the
// keeper states (GoalKeeperStates). Besides the machine it answers the questions his states ask:
// whether a team-mate covers an attacker, how deep the ball is in the long-ball zone, whether he
// should run for a slow ball himself, whom he kicks to, and where he can meet a ball within a
// height band. Every per-keeper value lives in his record, so both keepers share the states.

#include <string>

#include "engine/core/Vector3.h"
#include "game/player/RoleEntity.h"

class Goal;
class Region;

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

    // Whether a team-mate covers the attacker standing there: with the attacker in the own penalty
    // area, any team-mate in it or within 10 m of him; elsewhere one in the area, within 10 m, or
    // inside the 12 by 17.5 m ellipse around him without being more than 5 m upfield of him.
    bool IsThereHasDefendPlayer(const engine::Vector3& oppPlayerPos) const;
    // Whether the ball lies between the edge of the own third and the long-ball edge, and how deep
    // (kadio: 0 at the third's edge, 1 at the long-ball edge; untouched when false).
    bool IsBallInLongPlace(float& kadio) const;
    // Whether he should go for the ball himself: it moves at 10 m/s or less, no team-mate is
    // strictly nearer it, and the attacker (the opponents' controller, else their outfield member
    // nearest the ball) is strictly farther from it than he is.
    bool CanGoalKeeperRunToChaseBall() const;
    // The receiver of his kick: a member drawn among the last four of the list, never himself
    // (none in a side of one). Always a long ball.
    bool GetGKIsLongPass(MyPlayerBase*& receiver) const;
    // The member drawn among the last `among` of the list, never the first (none in a side of one).
    MyPlayerBase* DrawReceiverAmongTheLast(int among) const;
    // The point nearest him on the ground track of the ball while its height lies within
    // [highMin, highMax], inside his own penalty area, y 0; false when there is none.
    bool GetGKClosestPositionToBall(const engine::Vector3& ballPos, const engine::Vector3& ballVel, float highMin,
                                    float highMax, engine::Vector3& destination) const;

    // --- What his states share ---
    // His side defends the goal at z > 0.
    bool DefendsRightHalf() const;
    // The z of his own goal line.
    float OwnGoalLineZ() const;
    // The opponents' outfield member nearest the ball (the first of equals), or none.
    MyPlayerBase* OpponentNearestTheBall() const;
    // The side's own penalty area, or none.
    const Region* OwnBigArea() const;
};
