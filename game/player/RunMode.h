#pragma once
// The ways a body can move, each asked for with Player::SetCurrentRunMode. Every mode but
// PathFollowing has a movement state in CommonPlayerMoveControl; PathFollowing is only recorded.

enum class run_mode : int {
    Arrive = 0,
    Seek = 1,
    PursuitBall = 2,
    Dribble = 3,
    Walk = 4,
    RockControl = 5,
    Idle = 6,
    IdleTowardsBall = 7,
    AppointVel = 8,
    ArriveTowardsBall = 9,
    PathFollowing = 10,
};
