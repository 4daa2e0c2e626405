#pragma once
// A body's running record: where it runs to and how fast it moves.

#include "engine/core/Vector3.h"

struct PlayerRunPara {
    engine::Vector3 m_dDesPosition;
    // The magnitude of m_vVelocity, rewritten with every velocity write.
    float m_dCurrentSpeed = 0.0f;
    engine::Vector3 m_vVelocity;

    void SetVelocty(const engine::Vector3& v) {
        m_vVelocity = v;
        m_dCurrentSpeed = v.Magnitude();
    }
    void SetDestination(const engine::Vector3& p) { m_dDesPosition = p; }
};
