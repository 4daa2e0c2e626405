/*
 * Moves a player's capsule by hand and checks how a ball moved by the solver answers it: bouncing
 * off, pushed ahead, pinned against a post or left alone. Where the player moves, MoveTo sets a
 * target before World::Step, and the step's events and the ball's state are read after it. The
 * collider's velocity comes from the distance and time of its move, so the interval of a move
 * decides how hard the ball is struck. SetPose places the collider without any such motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

constexpr float kStep = 0.02f;

// The ground is added while the members are initialised, so world must be declared before it. The
// ball and the player carry pointers to the two tags, so the scene must stay where it was built.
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
        // The ball starts level with the capsule's middle, at 0.3 + 0.6 = 0.9 m, so a hit along z
        // meets the straight side and gives a level normal.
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
    // The gap is 3 - 0.3 - 0.11 = 2.59 m and the ball covers 0.16 m a step, so it strikes in the
    // 17th step. It bounces off at once, hence an Enter and an Exit with no Stay between.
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
        // The ball's centre, at 0.11 m, lies below the centre of the capsule's rounded end at 0.3
        // m, so the distance between the two centres shows any overlap. It must not drop below 0.3
        // + 0.11 = 0.41 m, less a millimetre for rounding.
        ASSERT_GE(Vector3::Distance(scene.Body().Position(), foot), kPlayerRadius + kBallRadius - 1e-3f);
    }
    EXPECT_TRUE(touched);
    EXPECT_GT(scene.Body().Velocity().z, runSpeed);
    EXPECT_GT(scene.Body().Position().z, z);
}

// A game whose logic step (0.04 s) is twice the physics step moves its players once every two
// physics steps: each move travels over the move interval, at the player's own speed, and a move
// that comes before the last is done takes over what is left of it.
TEST(KinematicColliderTest, MovesMadeOnceAMoveIntervalTravelAtTheOwnersSpeed) {
    const float runSpeed = 7.5f;
    const float logicStep = 0.04f;
    // One move is 7.5 * 0.04 = 0.3 m, which over 0.04 s gives 7.5 m/s. If the next move comes
    // after a single step, 0.15 m is still left and 0.45 m is spread over 0.04 s: 11.25 m/s. With
    // no interval the 0.3 m goes into one 0.02 s step: 15 m/s.
    const struct {
        const char* name;
        float interval;
        std::vector<int> stepsBetweenMoves;
        float fastestStep;
    } cases[] = {
        {"every two steps", logicStep, {2, 2, 2, 2}, runSpeed},
        {"one, two or three steps apart", logicStep, {2, 1, 3, 2, 1, 3}, runSpeed * 1.5f},
        {"no interval: each move within a step", 0.0f, {2, 2, 2, 2}, 2.0f * runSpeed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Collider player = PlayerBody(0.0f, 0.0f);
        player.SetMoveInterval(c.interval);
        Vector3 target = player.GetPose().position;
        float fastest = 0.0f;
        for (const int steps : c.stepsBetweenMoves) {
            target.z += runSpeed * logicStep;
            player.MoveTo({target});
            for (int step = 0; step < steps; ++step) {
                player.BeginStep(kStep);
                fastest = std::max(fastest, player.Velocity().Magnitude());
                player.EndStep();
            }
        }
        EXPECT_NEAR(fastest, c.fastestStep, 1e-3f);
        // It never falls further behind than one move.
        EXPECT_NEAR(player.PositionAt(0.0f).z, target.z, runSpeed * logicStep + 1e-4f);
        // Three steps without a new target finish a two-step move and leave one step at rest. The
        // comparison is exact, so the collider must land on the target itself and not merely close
        // to it.
        for (int step = 0; step < 3; ++step) {
            player.BeginStep(kStep);
            player.EndStep();
        }
        EXPECT_EQ(player.PositionAt(0.0f), target);
        EXPECT_EQ(player.Velocity(), Vector3::zero());
    }
}

TEST(KinematicColliderTest, APlayerMovedOnceALogicStepKnocksTheBallOnAtAboutHisOwnSpeed) {
    const float runSpeed = 6.0f;
    const float logicStep = 0.04f;
    for (const float interval : {0.0f, logicStep}) {
        SCOPED_TRACE(interval);
        PlayerScene scene(Vector3::zero(), -1.0f);
        scene.world.FindBody(scene.ball)->SetPosition({0.0f, kBallRadius, 0.0f});
        Collider& player = *scene.world.FindCollider(scene.player);
        player.SetMoveInterval(interval);
        float z = -1.0f;
        float ballSpeed = 0.0f;
        for (int step = 0; step < 30; ++step) {
            // A move every second step covers 0.24 m. Without an interval the player does it in
            // one step at 12 m/s and stands still in the next; with one he runs at a steady 6 m/s.
            if (step % 2 == 0) {
                z += runSpeed * logicStep;
                player.MoveTo({{0.0f, kPlayerRadius + kPlayerHalfHeight, z}});
            }
            scene.world.Step(kStep);
            ballSpeed = std::max(ballSpeed, scene.Body().Velocity().z);
        }
        // The ball's restitution of 0.3 against a player twice as fast as he runs: about 2.6 times
        // his speed; at his own speed at most 1.3 times.
        if (interval == 0.0f) {
            EXPECT_GT(ballSpeed, 2.0f * runSpeed);
        } else {
            EXPECT_GT(ballSpeed, runSpeed);
            EXPECT_LE(ballSpeed, 1.3f * runSpeed + 1e-3f);
        }
    }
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
        // At his last place the player's front is 0.1 m past the goal line, so he overlaps the
        // post and the ball has to slip out from between them. He gets there after about 36 steps,
        // and the rest keep up the squeeze.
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
    // Without gravity nothing but the player could change the ball's velocity, so it can be
    // compared with exact zero.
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
    // A filter holds the owner's group and a mask of the groups it may touch, each group being one
    // bit: 2 & 2 is set, 4 & 2 is not.
    player.SetFilter({1u, kBallGroup});
    const ColliderId playerId = world.AddCollider(player);
    std::vector<BodyId> bodies;
    for (const std::uint32_t group : {kBallGroup, kOtherGroup}) {
        // Both balls start at the same point with the same velocity, so they differ in their group
        // alone. In 30 steps an untouched ball travels 6 m, well past the player at z = 3.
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
