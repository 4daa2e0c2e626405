#pragma once
// Where a collider sits: a position and a unit rotation.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine::physics {

struct Pose {
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
};

}  // namespace engine::physics
