#pragma once
// The steering's changing state, a copyable value: the body's four speeds, the current limit and
// its kind, the steering's own velocity, each run mode's parameters, and the collision avoidance's
// rescan timer and last push direction.

#include "engine/core/Vector3.h"
#include "game/match/framework/TimeRegulatorAfterFirst.h"
#include "game/player/RunModePara.h"
#include "game/player/SpeedType.h"

class Player;

struct MySteeringBehaviorsData {
    Player* m_Player = nullptr;
    // m/s, copied from the capacities when the body is built and when a substitute comes on in it.
    float m_dMaxSpeedRunWithBall = 0.0f;
    float m_dSlowSpeedRunWithBall = 0.0f;
    float m_dMaxSpeedRunWithoutBall = 0.0f;
    float m_dSlowSpeedRunWithoutBall = 0.0f;
    float m_dCurrentMaxSpeedRun = 0.0f;
    SpeedType m_pCurrentSpeedType = SpeedType::Null;
    engine::Vector3 m_dCurrentVelocity;
    // The speed of the last truncation (before it), or of the joystick run.
    float m_dCurrentSpeed = 0.0f;
    RunModePara_Arrive runModePara_Arrive;
    RunModePara_Seek runModePara_Seek;
    RunModePara_Pursuit runModePara_Pursuit;
    RunModePara_Walk runModePara_Walk;
    RunModePara_RockControl runModePara_RockControl;
    RunModePara_Dribble runModePara_Dribble;
    // When over, the avoidance scans every player again (at most once a second).
    TimeRegulatorAfterFirst collisionAvoidanceUpdateTime{1.0f};
    engine::Vector3 collisionAvoidanceForceDir{1.0f, 0.0f, 1.0f};
};
