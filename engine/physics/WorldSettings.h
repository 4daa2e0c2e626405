#pragma once
// Settings shared by every body of a world.

#include "engine/core/Vector3.h"

namespace engine::physics {

struct WorldSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // An impact approaching slower than this (m/s) does not bounce: the body settles onto the
    // surface and from then on rests or glides on it without jitter.
    float restingSpeed = 0.5f;
};

}  // namespace engine::physics
