#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

constexpr float kStep = 0.02f;

struct PlayerScene {
    World world;
    int ballTag = 1;
    int playerTag = 2;
    ColliderId ground = AddGround(world);
    ColliderId player;
    BodyId ball;

    PlayerScene(const Vector3& ballVelocity, float playerZ) {
        Collider body = PlayerBody(0.0f, playerZ);
        body.SetUserData(&playerTag);
        player = world.AddCollider(body);
        SphereBody sphere = Ball({0.0f, kPlayerRadius + kPlayerHalfHeight, 0.0f}, ballVelocity);
        sphere.SetUserData(&ballTag);
        ball = world.AddBody(sphere);
    }
    const SphereBody& Body() const { return *world.FindBody(ball); }
    // The phases of the player's events in one step.
    std::vector<ContactPhase> PlayerEvents() const {
        std::vector<ContactPhase> phases;
        for (const ContactEvent& event : world.Events()) {
            if (event.collider == player) phases.push_back(event.phase);
        }
        return phases;
    }
};

TEST(KinematicColliderTest, BallRunningIntoAPlayerNotifiesBothAndBouncesBack) {
    PlayerScene scene({0.0f, 0.0f, 8.0f}, 3.0f);
    scene.world.FindBody(scene.ball)->SetUseGravity(false);
    std::vector<ContactEvent> playerEvents;
    for (int step = 0; step < 60; ++step) {
        scene.world.Step(kStep);
        for (const ContactEvent& event : scene.world.Events()) {
            if (event.collider == scene.player) playerEvents.push_back(event);
        }
    }
    ASSERT_EQ(playerEvents.size(), 2u);
    const ContactEvent& enter = playerEvents[0];
    EXPECT_EQ(enter.phase, ContactPhase::Enter);
    EXPECT_EQ(enter.body, scene.ball);
    EXPECT_EQ(enter.bodyUserData, &scene.ballTag);
    EXPECT_EQ(enter.colliderUserData, &scene.playerTag);
    EXPECT_NEAR(enter.contact.normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(enter.contact.point.z, 3.0f - kPlayerRadius, 1e-3f);
    EXPECT_NEAR(enter.contact.relativeVelocity.z, 8.0f, 1e-4f);
    EXPECT_EQ(playerEvents[1].phase, ContactPhase::Exit);
    EXPECT_LT(scene.Body().Velocity().z, 0.0f);
}

TEST(KinematicColliderTest, MovingPlayerPushesTheBallAheadWithoutPassingThrough) {
    const float runSpeed = 6.0f;
    PlayerScene scene(Vector3::zero(), -1.0f);
    scene.world.FindBody(scene.ball)->SetPosition({0.0f, kBallRadius, 0.0f});
    Collider& player = *scene.world.FindCollider(scene.player);
    float z = -1.0f;
    bool touched = false;
    for (int step = 0; step < 25; ++step) {
        z += runSpeed * kStep;
        player.MoveTo({{0.0f, kPlayerRadius + kPlayerHalfHeight, z}});
        scene.world.Step(kStep);
        EXPECT_NEAR(player.Velocity().z, runSpeed, 1e-3f);
        touched |= !scene.PlayerEvents().empty();
        // Never inside the capsule's lower end.
        const Vector3 foot{0.0f, kPlayerRadius, z};
        ASSERT_GE(Vector3::Distance(scene.Body().Position(), foot), kPlayerRadius + kBallRadius - 1e-3f);
    }
    EXPECT_TRUE(touched);
    EXPECT_GT(scene.Body().Velocity().z, runSpeed);
    EXPECT_GT(scene.Body().Position().z, z);
}

TEST(KinematicColliderTest, BallPinnedBetweenAPlayerAndThePostStaysOutOfThePostAndTheGround) {
    World world;
    AddGround(world);
    const Goal goal = AddGoal(world);
    const ColliderId playerId = world.AddCollider(PlayerBody(kPostX, kGoalLineZ - 2.0f));
    const BodyId ball = world.AddBody(Ball({kPostX, kBallRadius, kGoalLineZ - 0.5f}));
    const Collider& post = *world.FindCollider(goal.rightPost);
    // The player walks on into the post, leaving the ball no room.
    float z = kGoalLineZ - 2.0f;
    for (int step = 0; step < 60; ++step) {
        z = std::min(z + 0.05f, kGoalLineZ - 0.2f);
        world.FindCollider(playerId)->MoveTo({{kPostX, kPlayerRadius + kPlayerHalfHeight, z}});
        world.Step(kStep);
        const Vector3& position = world.FindBody(ball)->Position();
        ASSERT_GE(position.y, kBallRadius - 1e-4f);
        ASSERT_GE(post.NearestSurfacePoint(position, post.GetPose().position).distance, kBallRadius - 1e-4f);
    }
}

TEST(KinematicColliderTest, PlacedColliderHasNoVelocityAndSweepsNothing) {
    PlayerScene scene(Vector3::zero(), -3.0f);
    SphereBody& ball = *scene.world.FindBody(scene.ball);
    ball.SetUseGravity(false);
    Collider& player = *scene.world.FindCollider(scene.player);
    // Put down on the far side of the ball: no motion between, so no contact on the way.
    player.SetPose({{0.0f, kPlayerRadius + kPlayerHalfHeight, 3.0f}});
    scene.world.Step(kStep);
    EXPECT_EQ(player.Velocity(), Vector3::zero());
    EXPECT_TRUE(scene.PlayerEvents().empty());
    EXPECT_EQ(ball.Velocity(), Vector3::zero());
}

TEST(KinematicColliderTest, PlayerBodyTouchesOnlyTheGroupsItIsSetFor) {
    constexpr std::uint32_t kBallGroup = 2u;
    constexpr std::uint32_t kOtherGroup = 4u;
    World world(WorldSettings{Vector3::zero(), 0.5f});
    Collider player = PlayerBody(0.0f, 3.0f);
    player.SetFilter({1u, kBallGroup});
    const ColliderId playerId = world.AddCollider(player);
    std::vector<BodyId> bodies;
    for (const std::uint32_t group : {kBallGroup, kOtherGroup}) {
        SphereBody body = Ball({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 10.0f});
        body.SetFilter({group, 0xFFFFFFFFu});
        bodies.push_back(world.AddBody(body));
    }
    std::vector<BodyId> touched;
    for (int step = 0; step < 30; ++step) {
        world.Step(kStep);
        for (const ContactEvent& event : world.Events()) {
            if (event.collider == playerId && event.phase == ContactPhase::Enter) touched.push_back(event.body);
        }
    }
    EXPECT_EQ(touched, std::vector<BodyId>{bodies[0]});
    EXPECT_LT(world.FindBody(bodies[0])->Velocity().z, 0.0f);
    EXPECT_EQ(world.FindBody(bodies[1])->Velocity().z, 10.0f);
}

}  // namespace
