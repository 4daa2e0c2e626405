#pragma once
// Motion under constant acceleration, integrated exactly: x(t) = x0 + v t + a t^2 / 2.

#include "engine/core/Vector3.h"

namespace engine::physics {

struct Trajectory {
    Vector3 start;
    Vector3 velocity;
    Vector3 acceleration;

    Vector3 PositionAt(float t) const { return start + velocity * t + acceleration * (0.5f * t * t); }
    Vector3 VelocityAt(float t) const { return velocity + acceleration * t; }
};

}  // namespace engine::physics
