#pragma once
// The parameters each run mode hands the steering (held by value in MySteeringBehaviorsData).
// References to players, bodies, teams and the ball are non-owning and shared by copies.

#include <cstdint>

#include "engine/core/Vector3.h"

class MyPlayerBase;
class Player;
class SoccerBall;
class SoccerTeam;

// The factor of the arrive speed: the smaller, the later a runner slows down.
enum class Deceleration : int { slow = 3, normal = 2, fast = 1 };

// How an arriving body steps relative to its facing.
enum class ArriveMoveType : int { MoveLeft = 0, MoveRight = 1, MoveFront = 2, MoveBack = 3 };

struct RunModePara_Arrive {
    engine::Vector3 target;
    Deceleration deceleration = Deceleration::fast;
    // The mover's role entity.
    MyPlayerBase* myself = nullptr;
    // The nearest other player, kept for the stop test and the collision avoidance.
    MyPlayerBase* CloestPlayer = nullptr;
    // The transforms' change count when CloestPlayer was found (0: never).
    std::uint64_t cloestPlayerFoundAt = 0;
    ArriveMoveType moveType = ArriveMoveType::MoveFront;
    // Arrive faster than a normal run (the supporting attacker's quick arrive).
    bool RunQuick = false;
};

struct RunModePara_Seek {
    engine::Vector3 target;
    MyPlayerBase* myself = nullptr;
    MyPlayerBase* CloestPlayer = nullptr;
    std::uint64_t cloestPlayerFoundAt = 0;
};

struct RunModePara_Pursuit {
    SoccerBall* ball = nullptr;
};

struct RunModePara_Walk {
    float walkSpeed = 0.0f;
    engine::Vector3 target;
};

struct RunModePara_RockControl {
    Player* player = nullptr;
    SoccerTeam* myTeam = nullptr;
};

struct RunModePara_Dribble {
    Player* player = nullptr;
    // The sprint dribble.
    bool runQuick = false;
};
