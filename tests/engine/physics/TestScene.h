#pragma once
// A pitch-sized test scene: a frictionless ground, a goal frame with its net, a ball and a
// player's body, with the sizes and materials the game gives them.

#include "engine/physics/World.h"

namespace physics_test {

using namespace engine;
using namespace engine::physics;

inline constexpr float kBallMass = 0.43f;
inline constexpr float kBallRadius = 0.11f;
inline constexpr float kGroundBounce = 0.3f;
inline constexpr float kGoalLineZ = 52.55745f;
inline constexpr float kPostX = 3.68694f;
inline constexpr float kCrossbarHeight = 2.440747f;
inline constexpr float kGoalDepth = 2.75f;
inline constexpr float kFrameRadius = 0.06f;
inline constexpr float kPlayerRadius = 0.3f;
inline constexpr float kPlayerHalfHeight = 0.6f;

SphereBody Ball(const Vector3& position, const Vector3& velocity = Vector3::zero());
ColliderId AddGround(World& world);

struct Goal {
    ColliderId leftPost, rightPost, crossbar, backNet, roofNet, leftNet, rightNet;
};
// The goal whose mouth lies on z = kGoalLineZ, its net behind it.
Goal AddGoal(World& world);

// An upright capsule standing on the ground at (x, z).
Collider PlayerBody(float x, float z);

}  // namespace physics_test
