/*
 * Shoots balls at posts, walls and a net and checks where they end up, how fast and with what
 * spin. At 100 m/s a step of 0.03 s covers 3 m, enough to jump clean over a wall 0.2 m thick, so
 * contacts have to be found along the path and not just at the ends of steps. Each test adds
 * colliders and a ball to a World, steps it and reads the body back. Events describe the latest
 * step, so they are read straight after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

constexpr float kLowTierStep = 0.03f;

struct PostCase {
    const char* name;
    Shape shape;
    Pose pose;
    // Where the ball starts, 100 m/s along +z from there.
    Vector3 start;
};

// Runs until the ball is well past the post's line or back; true when it touched the post.
bool Shoot(World& world, BodyId ball, ColliderId post, float& furthestZ) {
    bool touched = false;
    furthestZ = world.FindBody(ball)->Position().z;
    // Ten steps at 100 m/s are 30 m of free travel.
    for (int step = 0; step < 10; ++step) {
        world.Step(kLowTierStep);
        // Hits are gathered over all steps, because a later step without contact no longer lists
        // the event.
        for (const ContactEvent& event : world.Events()) touched |= event.collider == post;
        furthestZ = std::max(furthestZ, world.FindBody(ball)->Position().z);
    }
    return touched;
}

TEST(ImpactTest, HundredMetresPerSecondBouncesOffEveryFrameShape) {
    const float halfHeight = kCrossbarHeight / 2.0f;
    // The shapes stand along y by default; a quarter turn about z lays the crossbar along x.
    const Quaternion across = Quaternion::AngleAxis(90.0f, Vector3::forward());
    const Pose upright{{kPostX, halfHeight, kGoalLineZ}};
    const Vector3 atThePost{kPostX, 1.0f, 40.0f};
    const PostCase cases[] = {
        {"cylinder post", Cylinder{kFrameRadius, halfHeight}, upright, atThePost},
        {"capsule post", Capsule{kFrameRadius, halfHeight}, upright, atThePost},
        {"box post", Box{{kFrameRadius, halfHeight, kFrameRadius}}, upright, atThePost},
        {"post struck off centre", Cylinder{kFrameRadius, halfHeight}, upright, atThePost - Vector3{0.05f, 0.0f, 0.0f}},
        {"crossbar", Cylinder{kFrameRadius, kPostX}, {{0.0f, kCrossbarHeight, kGoalLineZ}, across},
         {0.0f, kCrossbarHeight - 0.05f, 40.5f}},
    };
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without gravity the ball flies level and strikes at the height it started from.
        World world(WorldSettings{Vector3::zero(), 0.5f});
        const ColliderId post = world.AddCollider(Collider(c.shape, c.pose));
        const BodyId ball = world.AddBody(Ball(c.start, {0.0f, 0.0f, 100.0f}));
        float furthestZ = 0.0f;
        EXPECT_TRUE(Shoot(world, ball, post, furthestZ));
        // The centre must never be seen beyond the near face of the frame; a final velocity
        // pointing back would not by itself rule out a ball that passed through first.
        EXPECT_LT(furthestZ, kGoalLineZ - kFrameRadius);
        EXPECT_LT(world.FindBody(ball)->Velocity().z, 0.0f);
    }
}

TEST(ImpactTest, SeveralImpactsInOneStepAreEachResolvedAtTheirTime) {
    // Walls 1 m apart and a ball crossing 3 m per step: three bounces a step.
    World world(WorldSettings{Vector3::zero(), 0.5f});
    // The centres lie 0.6 m from the middle and the walls are 0.1 m thick to each side, which puts
    // the inner faces at -0.5 and 0.5.
    for (const float z : {-0.5f - 0.1f, 0.5f + 0.1f}) {
        Collider wall(Box{{2.0f, 2.0f, 0.1f}}, {{0.0f, 0.0f, z}});
        // The walls must return the full speed, since the expected path and the check for 100 m/s
        // both assume no loss.
        wall.SetMaterial({1.0f, 0.0f, 0.0f});
        world.AddCollider(wall);
    }
    SphereBody& ball = *world.FindBody(world.AddBody(Ball({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 100.0f})));
    const double reach = 0.5 - kBallRadius;  // how far the centre gets from the middle
    for (int step = 1; step <= 20; ++step) {
        world.Step(kLowTierStep);
        // The straight-line travel folded back and forth between the walls.
        const double folded = std::fmod(100.0 * step * kLowTierStep + reach, 4.0 * reach);
        // The centre swings between -reach and reach, a cycle of 4 x reach, and the added reach
        // counts from the -z end. The first half of the cycle runs towards +z, the second back. If
        // reach were 0.4, a travel of 3 m would give fmod(3.4, 1.6) = 0.2 and so z = -0.2.
        const double expected = folded < 2.0 * reach ? folded - reach : 3.0 * reach - folded;
        ASSERT_NEAR(ball.Position().z, expected, 1e-3) << "step " << step;
        ASSERT_NEAR(std::fabs(ball.Velocity().z), 100.0f, 1e-2f);
    }
}

TEST(ImpactTest, BallGrazingPastAPostKeepsItsCourse) {
    World world(WorldSettings{Vector3::zero(), 0.5f});
    const ColliderId post = world.AddCollider(Collider(Cylinder{kFrameRadius, 1.2f}, {{kPostX, 1.2f, kGoalLineZ}}));
    // One millimetre more than touching distance: near enough to be a candidate, yet no contact.
    const float clear = kFrameRadius + kBallRadius + 0.001f;
    const BodyId ball = world.AddBody(Ball({kPostX + clear, 1.0f, 40.0f}, {0.0f, 0.0f, 100.0f}));
    float furthestZ = 0.0f;
    EXPECT_FALSE(Shoot(world, ball, post, furthestZ));
    // Exact equality, because a miss must not alter the velocity even slightly.
    EXPECT_EQ(world.FindBody(ball)->Velocity(), (Vector3{0.0f, 0.0f, 100.0f}));
    EXPECT_NEAR(furthestZ, 40.0f + 100.0f * 10 * kLowTierStep, 1e-3f);
}

TEST(ImpactTest, FrictionAtAnOffCentreStrikeSpinsAFreeBallButNotAFrozenOne) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        World world(WorldSettings{Vector3::zero(), 0.5f});
        Collider post(Cylinder{kFrameRadius, 1.2f}, {{0.0f, 1.2f, 5.0f}});
        post.SetMaterial({0.5f, 0.5f, 0.0f});
        world.AddCollider(post);
        // The 0.1 m offset tilts the contact normal away from z, leaving sliding speed along the
        // surface for friction to act on; a dead-centre hit would have none.
        SphereBody ball = Ball({0.1f, 1.0f, 0.0f}, {0.0f, 0.0f, 20.0f});
        ball.FreezeRotation(frozen);
        SphereBody& body = *world.FindBody(world.AddBody(ball));
        for (int step = 0; step < 20; ++step) world.Step(0.02f);
        EXPECT_LT(body.Velocity().z, 0.0f);
        if (frozen) {
            EXPECT_EQ(body.AngularVelocity(), Vector3::zero());
            EXPECT_EQ(body.Rotation(), Quaternion::identity());
        } else {
            // Struck on its -x side moving +z: friction drags that side back, spinning it about -y.
            EXPECT_LT(body.AngularVelocity().y, -1.0f);
            EXPECT_NE(body.Rotation(), Quaternion::identity());
        }
    }
}

TEST(ImpactTest, NetSoaksUpMostOfTheBallsSpeedAndDropsItToTheGround) {
    World world;
    AddGround(world);
    const Goal goal = AddGoal(world);
    const BodyId ball = world.AddBody(Ball({0.0f, 1.0f, kGoalLineZ}, {0.0f, 2.0f, 25.0f}));
    // A speed cannot be negative, so -1 surviving to the end means the ball never met the back
    // net.
    float speedAfterNet = -1.0f;
    for (int step = 0; step < 200; ++step) {
        world.Step(0.02f);
        for (const ContactEvent& event : world.Events()) {
            if (event.collider == goal.backNet && event.phase == ContactPhase::Enter) {
                // Read after the step, so this is what the net has left of the speed. Should the
                // ball enter again, the later value replaces it.
                speedAfterNet = world.FindBody(ball)->Velocity().Magnitude();
            }
        }
        // Checked after every step, so even a brief trip through the net fails; the last term is a
        // tolerance of 1 mm.
        ASSERT_LE(world.FindBody(ball)->Position().z, kGoalLineZ + kGoalDepth - 0.02f - kBallRadius + 1e-3f);
    }
    ASSERT_GE(speedAfterNet, 0.0f);
    EXPECT_LT(speedAfterNet, 3.0f);
    // The 200 steps make 4 s, time enough for the ball to drop from the net and settle on the
    // ground.
    EXPECT_FLOAT_EQ(world.FindBody(ball)->Position().y, kBallRadius);
}

}  // namespace
