/*
 * Runs physics bodies and colliders as components of scene objects, through a headless main loop.
 * Places set on the transforms are taken into the solver during a frame, and the solved places are
 * written back to them, so the tests set a transform, run frames, and read the transform and the
 * component's velocity. They also cover what happens to components that are switched off,
 * destroyed, or left without a physics module. The module tests at the end build their own loop or
 * module instead of using the fixture.
 */
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsLoopFixture.h"
#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

// Runs an action in each physics step's callback, before the solver steps.
class StepAction : public Component {
public:
    // The action is stored and called again in each step, so whatever it captures by reference
    // must live as long as frames are run.
    explicit StepAction(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void OnPhysicsStep() override { action_(); }

private:
    std::function<void()> action_;
};

class PhysicsComponentsTest : public PhysicsLoopTest {
protected:
    Object* MakeBall(const Vector3& at, bool gravity = true) {
        Object* ball = Scene::CreateObject("Soccer");
        ball->GetTransform().SetPosition(at);
        PhysicsBody* body = ball->Add<PhysicsBody>(kBallMass, kBallRadius);
        body->SetUseGravity(gravity);
        body->SetMaterial({kGroundBounce, 0.5f, 0.0f});
        return ball;
    }
    Object* MakePlayer(const Vector3& feet) {
        Object* player = Scene::CreateObject("Player");
        // The object's origin is at the player's feet; the collider's local pose lifts the
        // capsule's centre by 0.3 + 0.6 = 0.9 m, so its lower end just reaches the ground.
        player->GetTransform().SetPosition(feet);
        player->Add<PhysicsCollider>(Capsule{kPlayerRadius, kPlayerHalfHeight},
                                     Pose{{0.0f, kPlayerRadius + kPlayerHalfHeight, 0.0f}});
        return player;
    }
};

TEST_F(PhysicsComponentsTest, ForceAddedInTheStepCallbackActsInThatStepOnly) {
    Object* ball = MakeBall({0.0f, 5.0f, 0.0f}, false);
    PhysicsBody& body = *ball->Get<PhysicsBody>();
    int steps = 0;
    ball->Add<StepAction>([&] {
        // A force of mass * 10 gives 10 m/s² whatever the mass. One 0.02 s step then adds 0.2 m/s
        // and moves the ball by 10 * 0.02² / 2 = 0.002 m. The second frame adds no force, so an
        // unchanged velocity shows that the first one was used up.
        if (steps++ == 0) body.AddForce({kBallMass * 10.0f, 0.0f, 0.0f});
    });
    loop->RunFrame();
    ASSERT_EQ(steps, 1);
    EXPECT_NEAR(body.Velocity().x, 10.0f * kFrame, 1e-6f);
    EXPECT_NEAR(ball->GetTransform().Position().x, 10.0f * kFrame * kFrame / 2.0f, 1e-7f);
    loop->RunFrame();
    EXPECT_NEAR(body.Velocity().x, 10.0f * kFrame, 1e-6f);
}

TEST_F(PhysicsComponentsTest, MovingTheObjectTeleportsTheBodyAndKeepsItsVelocity) {
    Object* ball = MakeBall({0.0f, 1.0f, 0.0f}, false);
    PhysicsBody& body = *ball->Get<PhysicsBody>();
    body.SetVelocity({0.0f, 0.0f, 5.0f});
    loop->RunFrame();
    EXPECT_NEAR(ball->GetTransform().Position().z, 5.0f * kFrame, 1e-6f);
    // The new place replaces the solved one before the next step, which then carries on from there
    // with the old velocity: z becomes 10 + 5 * 0.02 = 10.1.
    ball->GetTransform().SetPosition({10.0f, 1.0f, 10.0f});
    loop->RunFrame();
    EXPECT_NEAR(ball->GetTransform().Position().x, 10.0f, 1e-6f);
    EXPECT_NEAR(ball->GetTransform().Position().z, 10.0f + 5.0f * kFrame, 1e-5f);
    EXPECT_EQ(body.Velocity(), (Vector3{0.0f, 0.0f, 5.0f}));
}

TEST_F(PhysicsComponentsTest, BallRollingIntoAPlayerNotifiesBothObjects) {
    // At 0.9 m the ball is level with the capsule's middle, so the normal lies along z. Without
    // gravity it keeps that height until it strikes, in the 17th of the 40 frames.
    Object* ball = MakeBall({0.0f, 0.9f, 0.0f}, false);
    ball->Get<PhysicsBody>()->SetVelocity({0.0f, 0.0f, 8.0f});
    Object* player = MakePlayer({0.0f, 0.0f, 3.0f});
    NoticeRecorder& ballHeard = *ball->Add<NoticeRecorder>();
    NoticeRecorder& playerHeard = *player->Add<NoticeRecorder>();
    loop->Run(40);

    const std::vector<CollisionKind> enterThenExit{CollisionKind::Enter, CollisionKind::Exit};
    ASSERT_EQ(ballHeard.KindsAbout(player), enterThenExit);
    ASSERT_EQ(playerHeard.KindsAbout(ball), enterThenExit);
    // Each side's normal points away from the other, and its velocity is its own relative to it.
    EXPECT_NEAR(ballHeard.notices[0].normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(playerHeard.notices[0].normal.z, 1.0f, 1e-4f);
    EXPECT_NEAR(ballHeard.notices[0].relativeVelocity.z, 8.0f, 1e-4f);
    EXPECT_NEAR(playerHeard.notices[0].relativeVelocity.z, -8.0f, 1e-4f);
    EXPECT_EQ(ballHeard.notices[0].point, playerHeard.notices[0].point);
}

TEST_F(PhysicsComponentsTest, PlayerMovedStepByStepIsKinematicButAJumpPlacesHim) {
    Scene::CreateObject("Ground")->Add<PhysicsCollider>(Plane{});
    Object* ball = MakeBall({0.0f, kBallRadius, 0.0f});
    Object* player = MakePlayer({0.0f, 0.0f, -3.0f});
    const PhysicsCollider& body = *player->Get<PhysicsCollider>();
    // This frame gives the collider a known place at z = -3, from which the change to z = 3 can be
    // seen as a jump.
    loop->RunFrame();
    // Put on the far side of the ball in one jump: nothing on the way is struck.
    player->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    loop->RunFrame();
    EXPECT_EQ(body.Velocity(), Vector3::zero());
    EXPECT_EQ(ball->Get<PhysicsBody>()->Velocity(), Vector3::zero());

    // Walked back at 5 m/s: it moves with that velocity and shoves the ball ahead of it.
    for (int frame = 0; frame < 40; ++frame) {
        // A change of 0.1 m in a frame counts as motion, 0.1 / 0.02 = 5 m/s, while the 6 m change
        // above counted as being placed. In 40 frames the player walks from z = 3 to z = -1,
        // straight through the ball's starting place.
        player->GetTransform().SetPosition(player->GetTransform().Position() - Vector3{0.0f, 0.0f, 5.0f * kFrame});
        loop->RunFrame();
        ASSERT_NEAR(body.Velocity().z, -5.0f, 1e-3f);
    }
    EXPECT_LT(ball->Get<PhysicsBody>()->Velocity().z, -5.0f);
}

TEST_F(PhysicsComponentsTest, AStillPlayerKeepsHisPlaceAndARefusedPlaceIsOfferedAgainEachFrame) {
    Scene::CreateObject("Ground")->Add<PhysicsCollider>(Plane{});
    Object* player = MakePlayer({0.0f, 0.0f, 0.0f});
    const PhysicsCollider& body = *player->Get<PhysicsCollider>();
    loop->RunFrame();
    player->GetTransform().SetPosition({0.0f, 0.0f, 0.05f});
    loop->RunFrame();
    EXPECT_GT(body.Velocity().z, 0.0f);
    loop->RunFrame();
    // The velocity belongs to the frame in which the object moved; a frame with no change brings
    // it back to zero.
    EXPECT_EQ(body.Velocity(), Vector3::zero());

    LogCapture log;
    player->GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    loop->RunFrame();
    const int refusals = log.Count(LogLevel::Warning);
    EXPECT_GT(refusals, 0);
    // The transform still holds the unusable place, so it is offered and refused again, and the
    // count of warnings must grow.
    loop->RunFrame();
    EXPECT_GT(log.Count(LogLevel::Warning), refusals);
    player->GetTransform().SetPosition({0.0f, 0.0f, 0.1f});
    loop->RunFrame();
    // Refused places leave no trace: the motion is measured from the last accepted z of 0.05 to
    // 0.1, which is 0.05 m in one frame or 2.5 m/s.
    EXPECT_NEAR(body.Velocity().z, 0.05f / kFrame, 1e-3f);
}

TEST_F(PhysicsComponentsTest, InactiveOrRemovedPhysicsSitsOut) {
    Object* ground = Scene::CreateObject("Ground");
    ground->Add<PhysicsCollider>(Plane{});
    Object* ball = MakeBall({0.0f, 2.0f, 0.0f});
    ball->SetActive(false);
    loop->Run(5);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{0.0f, 2.0f, 0.0f}));

    ball->SetActive(true);
    loop->Run(100);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, kBallRadius);

    Scene::Destroy(ground->Get<PhysicsCollider>());
    loop->Run(5);
    EXPECT_LT(ball->GetTransform().Position().y, kBallRadius);

    Scene::Destroy(ball->Get<PhysicsBody>());
    loop->RunFrame();
    // The place is noted after a frame has run, so the check holds whether the body is taken out
    // at once or during that frame.
    const Vector3 left = ball->GetTransform().Position();
    loop->Run(5);
    EXPECT_EQ(ball->GetTransform().Position(), left);
}

// A step in which nothing has moved since the last leaves the colliders where they were put; a
// collider carried by a body the solver moves, or one switched off or on, is placed again.
TEST_F(PhysicsComponentsTest, CollidersArePlacedAgainAfterAnythingThatMovesOrSwitchesThem) {
    Object* ground = Scene::CreateObject("Ground");
    ground->Add<PhysicsCollider>(Plane{});
    Object* ball = MakeBall({0.0f, kBallRadius, 0.0f});
    loop->Run(20);
    ASSERT_FLOAT_EQ(ball->GetTransform().Position().y, kBallRadius);

    // Switched off while nothing moves: the ball falls through it; back on, the next ball stays.
    for (const bool byObject : {false, true}) {
        SCOPED_TRACE(byObject);
        // Each pass lets the ball drop through the ground, so the next one has to set it back on
        // the surface, at rest, before the collider is switched off again.
        ball->GetTransform().SetPosition({0.0f, kBallRadius, 0.0f});
        ball->Get<PhysicsBody>()->SetVelocity(Vector3::zero());
        loop->Run(5);
        if (byObject) {
            ground->SetActive(false);
        } else {
            ground->Get<PhysicsCollider>()->SetEnabled(false);
        }
        loop->Run(5);
        EXPECT_LT(ball->GetTransform().Position().y, kBallRadius);
        // Both switches are set back on, whichever of them this pass used, so the next pass starts
        // from the same state.
        ground->SetActive(true);
        ground->Get<PhysicsCollider>()->SetEnabled(true);
    }

    // A collider well above the ball, on an object it carries, goes along at its speed.
    Object* rider = MakeBall({0.0f, 1.0f, 0.0f}, false);
    Object* carried = Scene::CreateObject("Carried");
    carried->SetParent(rider, false);
    carried->GetTransform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    // A capsule with no half height is a sphere. It has no body of its own, so its velocity must
    // come from the rider's motion: 0.1 m a frame, or 5 m/s.
    const PhysicsCollider& collider = *carried->Add<PhysicsCollider>(Capsule{0.1f, 0.0f});
    rider->Get<PhysicsBody>()->SetVelocity({0.0f, 0.0f, 5.0f});
    loop->Run(10);
    EXPECT_NEAR(collider.Velocity().z, 5.0f, 1e-3f);
}

TEST(PhysicsModuleTest, ComponentsKeepTheirStateWhenTheModuleGoesAndSitOutWithoutOne) {
    HeadlessBackend backend(kFrame);
    MainLoop loop(backend);
    Object* ball = Scene::CreateObject("Soccer");
    {
        // The module lives in this inner block and goes before the loop does, while the ball and
        // its component stay. One frame of gravity has by then brought the upward speed from 2 to
        // 2 - 9.81 * 0.02 = 1.8038 m/s.
        PhysicsModule physics;
        ball->Add<PhysicsBody>(kBallMass, kBallRadius)->SetVelocity({1.0f, 2.0f, 3.0f});
        loop.RunFrame();
    }
    PhysicsBody& body = *ball->Get<PhysicsBody>();
    const Vector3 where = ball->GetTransform().Position();
    EXPECT_NEAR(body.Velocity().y, 2.0f - 9.81f * kFrame, 1e-5f);
    loop.RunFrame();
    EXPECT_EQ(ball->GetTransform().Position(), where);

    LogCapture log;
    PhysicsBody& late = *Scene::CreateObject("Late")->Add<PhysicsBody>(kBallMass, kBallRadius);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no physics module"));
    // A body made without a module still keeps the state set on it, so its velocity can be read
    // back.
    late.SetVelocity({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(late.Velocity(), (Vector3{0.0f, 1.0f, 0.0f}));
}

TEST(PhysicsModuleTest, OnlyOneModuleRunsAtATime) {
    PhysicsModule first;
    LogCapture log;
    PhysicsModule second;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already runs"));
    // The second module gives a warning and leaves the first one in charge.
    EXPECT_EQ(PhysicsModule::Active(), &first);
}

}  // namespace
