// The broad phase sets aside the colliders a ball cannot reach in a pass; these are the passes
// in which that bound is broken and everything has to be measured after all.
#include <gtest/gtest.h>

#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

constexpr float kStep = 0.02f;

// How far the ball's surface stands outside a collider's (negative: inside).
float Clearance(const World& world, BodyId ball, ColliderId collider) {
    const SphereBody& body = *world.FindBody(ball);
    const Collider& c = *world.FindCollider(collider);
    return c.NearestSurfacePoint(body.Position(), c.GetPose().position).distance - body.Radius();
}

bool Touched(const World& world, ColliderId collider) {
    for (const ContactEvent& event : world.Events())
        if (event.collider == collider) return true;
    return false;
}

// A player running at 50 m/s strikes a still ball that touches him: at the speed the strike
// gives it, the ball meets a small box within the same step, though from where it stood still
// the box was beyond anything it could reach.
TEST(BroadPhaseTest, ABallStruckFasterWithinAStepStillMeetsWhatItNowReaches) {
    World world;
    const ColliderId player = world.AddCollider(PlayerBody(0.0f, 0.0f));
    const float height = kPlayerRadius + kPlayerHalfHeight;
    const float ballZ = kPlayerRadius + kBallRadius + 1e-4f;
    Collider box(Box{{0.05f, 0.05f, 0.05f}}, {{0.0f, height, ballZ + 1.25f}});
    const ColliderId obstacle = world.AddCollider(box);
    SphereBody still = Ball({0.0f, height, ballZ});
    still.SetUseGravity(false);
    const BodyId ball = world.AddBody(still);

    world.FindCollider(player)->MoveTo({{0.0f, height, 50.0f * kStep}});
    world.Step(kStep);
    EXPECT_TRUE(Touched(world, player));
    EXPECT_TRUE(Touched(world, obstacle));
    EXPECT_GE(Clearance(world, ball, obstacle), -1e-3f);
    EXPECT_LT(world.FindBody(ball)->Position().z, ballZ + 1.25f);
}

// A box set down over the ball pushes it out into a second box that stood beyond the margin
// of the push: the ball is pushed out of that one too.
TEST(BroadPhaseTest, ABallPushedOutOfOneColliderIsPushedOutOfTheNextItLandsIn) {
    World world;
    const ColliderId first = world.AddCollider(Collider(Box{{0.5f, 0.5f, 0.5f}}, {{0.0f, 0.0f, 0.0f}}));
    const ColliderId second = world.AddCollider(Collider(Box{{0.03f, 0.03f, 0.03f}}, {{0.66f, 0.11f, 0.0f}}));
    SphereBody inside = Ball({0.4f, 0.0f, 0.0f});
    inside.SetUseGravity(false);
    const BodyId ball = world.AddBody(inside);

    world.Step(kStep);
    EXPECT_GE(Clearance(world, ball, first), -5e-3f);
    EXPECT_GE(Clearance(world, ball, second), -5e-3f);
}

}  // namespace
