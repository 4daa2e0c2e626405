#pragma once
// A body's running record: the mode last asked for, where it runs to and how fast it moves.

#include "engine/core/Vector3.h"
#include "game/match/framework/TimeRegulatorAfterFirst.h"
#include "game/player/RunMode.h"

struct PlayerRunPara {
    run_mode currentRunMode = run_mode::Idle;
    // The destination IfArriveDestination tests.
    engine::Vector3 m_dDesPosition;
    // The magnitude of m_vVelocity, rewritten with every velocity write.
    float m_dCurrentSpeed = 0.0f;
    engine::Vector3 m_vVelocity;
    // Paces the head-look clips of a run toward the ball.
    TimeRegulatorAfterFirst m_TimeRegulator{1.0f};

    void SetVelocty(const engine::Vector3& v) {
        m_vVelocity = v;
        m_dCurrentSpeed = v.Magnitude();
    }
    void SetDestination(const engine::Vector3& p) { m_dDesPosition = p; }
};
