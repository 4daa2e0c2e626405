#pragma once
// A body's turning record: its last facing and the yaw it turns toward, at most m_dMaxTurnRate
// degrees per second.

#include "engine/core/Vector3.h"

struct PlayerRotatePara {
    // User control adds this to the screen angle of the stick to get the stick's pitch yaw.
    static constexpr float fixRotation = 270.0f;

    // The last unit facing Player::Heading computed (y stays 0).
    engine::Vector3 heading;
    // A turn angle in degrees, stored and read by the dribble behaviour.
    float predictAngle = 0.0f;
    // The yaw in degrees the body turns toward in every step.
    float destAngle = 0.0f;
    float m_dMaxTurnRate = 500.0f;

    void SetDestRotation(float angle) { destAngle = angle; }
    void SetPredictAngle(float angle) { predictAngle = angle; }
};
