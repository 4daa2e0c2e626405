#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

constexpr double kGravity = 9.81;
constexpr float kDrop = 5.0f;
constexpr float kRollSpeed = 3.0f;

// Height of the ball's centre at time t after it is let go kDrop above the ground: free fall,
// each bounce keeping kGroundBounce of the vertical speed, at rest once a bounce comes in slower
// than the resting speed.
double BounceModelHeight(double t, double restingSpeed) {
    const double touchdown = std::sqrt(2.0 * kDrop / kGravity);
    if (t < touchdown) return kBallRadius + kDrop - kGravity * t * t / 2.0;
    double hopStart = touchdown;
    double incoming = kGravity * touchdown;
    while (incoming >= restingSpeed) {
        const double up = kGroundBounce * incoming;
        const double hop = 2.0 * up / kGravity;
        const double tau = t - hopStart;
        if (tau < hop) return kBallRadius + up * tau - kGravity * tau * tau / 2.0;
        hopStart += hop;
        incoming = up;
    }
    return kBallRadius;
}

struct Drop {
    World world;
    ColliderId ground = AddGround(world);
    BodyId ball = world.AddBody(Ball({0.0f, kBallRadius + kDrop, 0.0f}, {kRollSpeed, 0.0f, 0.0f}));
    std::vector<double> touchdowns;  // end times of the steps in which the ball lands
    std::vector<float> landingSpeeds;

    const SphereBody& Body() const { return *world.FindBody(ball); }
    void Step(float dt, int step) {
        world.Step(dt);
        for (const ContactEvent& event : world.Events()) {
            if (event.phase != ContactPhase::Enter || event.collider != ground) continue;
            touchdowns.push_back((step + 1) * double(dt));
            landingSpeeds.push_back(event.contact.relativeVelocity.Magnitude());
        }
    }
};

class DropTest : public testing::TestWithParam<float> {};

TEST_P(DropTest, FollowsTheBounceModelOfTheFlightPredictors) {
    const float dt = GetParam();
    Drop drop;
    const double restingSpeed = drop.world.Settings().restingSpeed;
    const int steps = static_cast<int>(4.0 / dt);
    for (int step = 0; step < steps; ++step) {
        drop.Step(dt, step);
        const double t = (step + 1) * double(dt);
        ASSERT_NEAR(drop.Body().Position().y, BounceModelHeight(t, restingSpeed), 1e-4) << "at " << t << " s";
        // The ground takes no horizontal speed: no friction, no rolling resistance.
        ASSERT_EQ(drop.Body().Velocity().x, kRollSpeed);
        ASSERT_EQ(drop.Body().Velocity().z, 0.0f);
    }
    EXPECT_NEAR(drop.Body().Position().x, kRollSpeed * steps * dt, 1e-3f);

    // First touchdown at sqrt(2 x 5 / 9.81) = 1.0096 s, the next after a hop of 0.3 of that speed.
    const double firstTouchdown = std::sqrt(2.0 * kDrop / kGravity);
    const double firstHop = 2.0 * kGroundBounce * kGravity * firstTouchdown / kGravity;
    ASSERT_GE(drop.touchdowns.size(), 2u);
    EXPECT_GE(drop.touchdowns[0], firstTouchdown);
    EXPECT_LT(drop.touchdowns[0], firstTouchdown + dt);
    EXPECT_NEAR(drop.landingSpeeds[0], std::hypot(kRollSpeed, kGravity * firstTouchdown), 1e-3);
    EXPECT_GE(drop.touchdowns[1], firstTouchdown + firstHop);
    EXPECT_LT(drop.touchdowns[1], firstTouchdown + firstHop + dt);
    EXPECT_NEAR(drop.landingSpeeds[1], std::hypot(kRollSpeed, kGroundBounce * kGravity * firstTouchdown), 1e-3);
}

TEST_P(DropTest, ComesToRestOnTheGroundWithoutJitter) {
    const float dt = GetParam();
    Drop drop;
    for (int step = 0; step * dt < 4.0f; ++step) drop.Step(dt, step);
    const Vector3 rest = drop.Body().Position();
    EXPECT_FLOAT_EQ(rest.y, kBallRadius);
    for (int step = 0; step < 100; ++step) {
        drop.world.Step(dt);
        ASSERT_EQ(drop.Body().Position().y, rest.y);
        ASSERT_EQ(drop.Body().Velocity().y, 0.0f);
        ASSERT_EQ(drop.Body().Velocity().x, kRollSpeed);
        ASSERT_EQ(drop.world.Events().size(), 1u);
        EXPECT_EQ(drop.world.Events()[0].phase, ContactPhase::Stay);
    }
}

// The physics steps of the game's quality tiers.
INSTANTIATE_TEST_SUITE_P(PhysicsSteps, DropTest, testing::Values(0.02f, 0.03f));

TEST(GroundContactTest, SmallBounceSettlesAndAKickLiftsTheBallOffAgain) {
    World world;
    AddGround(world);
    const BodyId ball = world.AddBody(Ball({0.0f, kBallRadius + 0.005f, 0.0f}));
    SphereBody& body = *world.FindBody(ball);
    for (int step = 0; step < 10; ++step) world.Step(0.02f);
    EXPECT_FLOAT_EQ(body.Position().y, kBallRadius);
    EXPECT_EQ(body.Velocity().y, 0.0f);

    body.SetVelocity({0.0f, 4.0f, 10.0f});
    world.Step(0.02f);
    EXPECT_NEAR(body.Position().y, kBallRadius + 4.0f * 0.02f - 9.81f * 0.02f * 0.02f / 2.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, 4.0f - 9.81f * 0.02f, 1e-5f);
}

}  // namespace
