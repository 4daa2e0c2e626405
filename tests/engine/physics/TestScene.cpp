/*
 * Builds the pieces of the pitch that the physics tests share. Colliders for the ground and the
 * goal go straight into the given world and come back as ids, while a ball or a player's body is
 * returned outside any world, so a test can change it before adding it. All places derive from the
 * sizes in the header.
 */
#include "tests/engine/physics/TestScene.h"

namespace physics_test {

namespace {

const Material kFrame{0.5f, 0.3f, 0.0f};
const Material kNet{0.1f, 0.5f, 0.9f};

ColliderId AddPart(World& world, const Shape& shape, const Vector3& position, const Material& material,
                   const Quaternion& rotation = Quaternion::identity()) {
    Collider part(shape, {position, rotation});
    part.SetMaterial(material);
    return world.AddCollider(part);
}

}  // namespace

SphereBody Ball(const Vector3& position, const Vector3& velocity) {
    SphereBody ball(kBallMass, kBallRadius);
    ball.SetPosition(position);
    ball.SetVelocity(velocity);
    ball.SetMaterial({kGroundBounce, 0.5f, 0.0f});
    return ball;
}

ColliderId AddGround(World& world) { return AddPart(world, Plane{}, Vector3::zero(), {kGroundBounce, 0.0f, 0.0f}); }

Goal AddGoal(World& world) {
    const float halfHeight = kCrossbarHeight / 2.0f;
    const float halfDepth = kGoalDepth / 2.0f;
    // The roof and side nets are centred half the depth behind the goal line, so they run from the
    // line to the back net.
    const float netZ = kGoalLineZ + halfDepth;
    const Cylinder post{kFrameRadius, halfHeight};
    Goal goal;
    goal.leftPost = AddPart(world, post, {-kPostX, halfHeight, kGoalLineZ}, kFrame);
    goal.rightPost = AddPart(world, post, {kPostX, halfHeight, kGoalLineZ}, kFrame);
    // A cylinder's axis is y; the quarter turn about z lays it along x, where a half length of
    // kPostX makes it reach both posts.
    goal.crossbar = AddPart(world, Cylinder{kFrameRadius, kPostX}, {0.0f, kCrossbarHeight, kGoalLineZ}, kFrame,
                            Quaternion::AngleAxis(90.0f, Vector3::forward()));
    goal.backNet = AddPart(world, Box{{kPostX, halfHeight, 0.02f}}, {0.0f, halfHeight, kGoalLineZ + kGoalDepth}, kNet);
    goal.roofNet = AddPart(world, Box{{kPostX, 0.02f, halfDepth}}, {0.0f, kCrossbarHeight, netZ}, kNet);
    goal.leftNet = AddPart(world, Box{{0.02f, halfHeight, halfDepth}}, {-kPostX, halfHeight, netZ}, kNet);
    goal.rightNet = AddPart(world, Box{{0.02f, halfHeight, halfDepth}}, {kPostX, halfHeight, netZ}, kNet);
    return goal;
}

Collider PlayerBody(float x, float z) {
    Collider body(Capsule{kPlayerRadius, kPlayerHalfHeight}, {{x, kPlayerRadius + kPlayerHalfHeight, z}});
    body.SetMaterial({0.2f, 0.5f, 0.0f});
    return body;
}

}  // namespace physics_test
