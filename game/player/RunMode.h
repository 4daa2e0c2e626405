#pragma once
// The body's movement modes. Added for the referees and the pitch states as a stand-in until the
// movement state machine exists; the body's owner replaces it.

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
