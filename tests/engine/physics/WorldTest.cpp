/*
 * Steps a World directly, without objects or components, and checks contacts, forces, switching
 * off, removal and the refusal of unusable input. The tests add bodies and colliders, keep their
 * ids, call Step and then read the events and body states it left. One test compares two equal
 * runs byte by byte, so the order of work in a step must not depend on anything but its input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

constexpr float kStep = 0.02f;

// A ball kicked at the right post of a goal while a player runs across in front of the goal.
struct ShotScene {
    World world;
    ColliderId ground = AddGround(world);
    Goal goal = AddGoal(world);
    ColliderId player = world.AddCollider(PlayerBody(-6.0f, 50.0f));
    // The ball flies at the right post, at x = 3.69, while the player starts at x = -6 and runs
    // towards it by 0.08 m a step, so he is still far away when it strikes.
    BodyId ball = world.AddBody(Ball({kPostX, 0.8f, 30.0f}, {0.0f, 3.0f, 60.0f}));
    float playerX = -6.0f;

    void Step() {
        playerX += 4.0f * kStep;
        world.FindCollider(player)->MoveTo({{playerX, kPlayerRadius + kPlayerHalfHeight, 50.0f}});
        world.Step(kStep);
    }
    const SphereBody& Body() const { return *world.FindBody(ball); }
};

TEST(WorldTest, ShotHitsThePostBouncesOffAndSettlesOnTheGround) {
    ShotScene scene;
    bool hitPost = false;
    for (int step = 0; step < 600; ++step) {
        scene.Step();
        for (const ContactEvent& event : scene.world.Events()) {
            if (event.collider == scene.goal.rightPost && event.phase == ContactPhase::Enter) {
                hitPost = true;
                EXPECT_EQ(event.body, scene.ball);
                // The events are read after the step, when the bounce has already turned the
                // ball's velocity round.
                EXPECT_LT(scene.Body().Velocity().z, 0.0f);
            }
        }
        // The ball covers 1.2 m a step, far more than the post is thick. It would stand at z =
        // 51.6 after 18 steps and at 52.8 after 19, clear of the post both times, so the hit is
        // found only if the way between is swept.
        ASSERT_LT(scene.Body().Position().z, kGoalLineZ);
    }
    EXPECT_TRUE(hitPost);
    // Its vertical motion has died out: resting on the ground, rolling back out of the goal.
    EXPECT_FLOAT_EQ(scene.Body().Position().y, kBallRadius);
    EXPECT_EQ(scene.Body().Velocity().y, 0.0f);
    EXPECT_LT(scene.Body().Velocity().z, 0.0f);
    ASSERT_EQ(scene.world.Events().size(), 1u);
    EXPECT_EQ(scene.world.Events()[0].collider, scene.ground);
    EXPECT_EQ(scene.world.Events()[0].phase, ContactPhase::Stay);
}

// Everything a run produces, as raw bytes: positions, velocities, spins, rotations and events.
std::vector<unsigned char> Record(ShotScene& scene, int steps) {
    std::vector<unsigned char> bytes;
    auto append = [&bytes](const auto& value) {
        const auto* raw = reinterpret_cast<const unsigned char*>(&value);
        // Values are compared as bits, so even 0 and -0 count as different. Fields are appended
        // one by one because a whole struct may hold padding, whose bytes are not defined.
        bytes.insert(bytes.end(), raw, raw + sizeof(value));
    };
    for (int step = 0; step < steps; ++step) {
        scene.Step();
        const SphereBody& body = scene.Body();
        append(body.Position());
        append(body.Velocity());
        append(body.AngularVelocity());
        append(body.Rotation());
        for (const ContactEvent& event : scene.world.Events()) {
            append(event.phase);
            append(event.collider);
            append(event.contact.point);
            append(event.contact.normal);
            append(event.contact.relativeVelocity);
        }
    }
    return bytes;
}

TEST(WorldTest, SameInputsGiveBitIdenticalTrajectories) {
    ShotScene first;
    ShotScene second;
    EXPECT_EQ(Record(first, 300), Record(second, 300));
}

TEST(WorldTest, ForceActsForOneStepOnly) {
    World world;
    SphereBody ball = Ball({0.0f, 5.0f, 0.0f});
    ball.SetUseGravity(false);
    SphereBody& body = *world.FindBody(world.AddBody(ball));
    body.AddForce({kBallMass * 5.0f, 0.0f, 0.0f});
    // Forces add up until the step: twice mass * 5 gives 10 m/s², so 0.2 m/s and 0.002 m after
    // 0.02 s. The step then clears the sum, and the second one leaves the velocity as it was.
    body.AddForce({kBallMass * 5.0f, 0.0f, 0.0f});
    world.Step(kStep);
    EXPECT_NEAR(body.Velocity().x, 10.0f * kStep, 1e-6f);
    EXPECT_NEAR(body.Position().x, 10.0f * kStep * kStep / 2.0f, 1e-7f);
    EXPECT_EQ(body.Force(), Vector3::zero());
    world.Step(kStep);
    EXPECT_NEAR(body.Velocity().x, 10.0f * kStep, 1e-6f);
    EXPECT_EQ(body.Position().y, 5.0f);
}

TEST(WorldTest, DisabledBodiesStandStillAndDisabledCollidersAreNotTouched) {
    World world;
    const ColliderId ground = AddGround(world);
    SphereBody& body = *world.FindBody(world.AddBody(Ball({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f})));
    body.SetEnabled(false);
    world.Step(kStep);
    EXPECT_EQ(body.Position(), (Vector3{0.0f, 1.0f, 0.0f}));

    body.SetEnabled(true);
    body.SetPosition({0.0f, kBallRadius, 0.0f});
    world.FindCollider(ground)->SetEnabled(false);
    // The ball starts at its resting height, so any drop shows that the disabled ground no longer
    // holds it.
    world.Step(kStep);
    EXPECT_LT(body.Position().y, kBallRadius);
    EXPECT_TRUE(world.Events().empty());
}

TEST(WorldTest, RemovedColliderEndsItsContactsSilently) {
    World world;
    const ColliderId ground = AddGround(world);
    const BodyId ball = world.AddBody(Ball({0.0f, kBallRadius, 0.0f}));
    world.Step(kStep);
    ASSERT_EQ(world.Events().size(), 1u);
    // The ball was touching the ground in the step before. Removing the collider drops that
    // contact without an Exit event, and the ball starts to fall in the very next step.
    EXPECT_TRUE(world.RemoveCollider(ground));
    world.Step(kStep);
    EXPECT_TRUE(world.Events().empty());
    EXPECT_LT(world.FindBody(ball)->Velocity().y, 0.0f);
    EXPECT_EQ(world.FindCollider(ground), nullptr);

    EXPECT_TRUE(world.RemoveBody(ball));
    EXPECT_EQ(world.FindBody(ball), nullptr);
    LogCapture log;
    // Removing the same id a second time must fail with a warning and do no harm.
    EXPECT_FALSE(world.RemoveBody(ball));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no body"));
}

TEST(WorldTest, UnusableInputIsRefusedWithAWarning) {
    World world;
    AddGround(world);
    SphereBody& body = *world.FindBody(world.AddBody(Ball({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f})));
    // This copy keeps the state from before the refused calls, for comparison afterwards.
    const SphereBody before = body;
    struct Refusal {
        const char* warning;
        void (*apply)(SphereBody&);
    };
    const Refusal refusals[] = {
        {"body velocity", [](SphereBody& b) { b.SetVelocity({NAN, 0.0f, 0.0f}); }},
        {"body position", [](SphereBody& b) { b.SetPosition({0.0f, INFINITY, 0.0f}); }},
        {"body angular velocity", [](SphereBody& b) { b.SetAngularVelocity({0.0f, 0.0f, NAN}); }},
        {"body rotation", [](SphereBody& b) { b.SetRotation({0.0f, 0.0f, 0.0f, 0.0f}); }},
        {"body mass", [](SphereBody& b) { b.SetMass(0.0f); }},
        {"body radius", [](SphereBody& b) { b.SetRadius(-0.1f); }},
        {"body force", [](SphereBody& b) { b.AddForce({NAN, 0.0f, 0.0f}); }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.warning);
        // A fresh capture in each round keeps an earlier warning from satisfying a later check.
        LogCapture log;
        refusal.apply(body);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, refusal.warning));
    }
    EXPECT_EQ(body.Velocity(), before.Velocity());
    EXPECT_EQ(body.Position(), before.Position());
    EXPECT_EQ(body.Mass(), before.Mass());
    EXPECT_EQ(body.Radius(), before.Radius());
    EXPECT_EQ(body.Force(), Vector3::zero());

    for (const float length : {0.0f, -0.02f, NAN, INFINITY}) {
        LogCapture log;
        // A refused length must skip the whole step; otherwise gravity and the ball's 1 m/s would
        // move it.
        world.Step(length);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "step length"));
        EXPECT_EQ(body.Position(), before.Position());
    }
}

TEST(WorldTest, ForceTooLargeForItsMassIsDroppedAndNothingTurnsNonFinite) {
    World world;
    SphereBody light(1e-30f, kBallRadius);
    light.SetPosition({0.0f, 1.0f, 0.0f});
    SphereBody& body = *world.FindBody(world.AddBody(light));
    // The force is finite and so is accepted here. Dividing it by the mass gives 1e60, beyond the
    // largest float of about 3.4e38, so the trouble shows only in the step. There the force is
    // dropped with a warning, and the velocity along x stays at zero.
    body.AddForce({1e30f, 0.0f, 0.0f});
    LogCapture log;
    world.Step(kStep);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "force"));
    EXPECT_TRUE(body.Position().IsFinite());
    EXPECT_EQ(body.Velocity().x, 0.0f);
}

TEST(WorldTest, MaterialValuesOutsideTheirRangeAreClamped) {
    LogCapture log;
    SphereBody body;
    // Each value is brought into range on its own, with one warning each: 1.5 becomes 1, while NaN
    // and -0.2 become 0.
    body.SetMaterial({1.5f, NAN, -0.2f});
    EXPECT_EQ(body.GetMaterial().restitution, 1.0f);
    EXPECT_EQ(body.GetMaterial().friction, 0.0f);
    EXPECT_EQ(body.GetMaterial().absorption, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
