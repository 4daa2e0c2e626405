#pragma once
// A spot the side's supporting player may run to, with its last score.

#include "engine/core/Vector3.h"

struct SupportSpot {
    SupportSpot(const engine::Vector3& pos, float score) : m_vPos(pos), m_dScore(score) {}

    engine::Vector3 m_vPos;
    float m_dScore;
};
