#pragma once
// The movement states of a body, one per run mode (Player::SetCurrentRunMode). Each asks the
// body's steering for a velocity, stores it, turns the body, moves it by velocity x step and picks
// the run clip by speed. Seek, Walk, Arrive and ArriveTowardsPosition end themselves when the
// destination is reached. The states are singletons and keep nothing per body; OnMessage handles
// nothing.

#include "game/match/framework/State.h"

class Player;

namespace CommonPlayerMoveControl {

// Standing still, facing where it faces.
class Idle : public SingletonState<Idle, Player> {
public:
    void Enter(Player* player) override;
};

// Standing still and turning toward the ball every 0.2 s.
class IdleTowardsBall : public SingletonState<IdleTowardsBall, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Running at full pace to the destination.
class Seek : public SingletonState<Seek, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Walking to the destination.
class Walk : public SingletonState<Walk, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Chasing where the ball will be; never ends by itself.
class PursuitBall : public SingletonState<PursuitBall, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Running at the ball, facing it, for the dribble touches.
class Dribble : public SingletonState<Dribble, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Running under the user's joystick.
class RockControl : public SingletonState<RockControl, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Moving with the velocity the caller sets; no steering, turn or clip.
class AppointVelocity : public SingletonState<AppointVelocity, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Arriving at the destination, slowing down near it; a near destination is stepped to sideways or
// backwards without turning. Ends standing (Idle) when arrived or blocked.
class Arrive : public SingletonState<Arrive, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
};

// Arriving while watching the ball over the shoulder; ends turning toward the ball
// (IdleTowardsBall) when arrived.
class ArriveTowardsPosition : public SingletonState<ArriveTowardsPosition, Player> {
public:
    void Enter(Player* player) override;
    void Execute(Player* player) override;
    void Exit(Player* player) override;
};

}  // namespace CommonPlayerMoveControl
