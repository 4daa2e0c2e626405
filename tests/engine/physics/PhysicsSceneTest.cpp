#include <cstring>
#include <vector>

#include "tests/engine/physics/PhysicsLoopFixture.h"
#include "tests/engine/physics/TestScene.h"

namespace {

using namespace physics_test;

// A ground, a goal (posts, crossbar and net as parts of one goal object) and a ball, built from
// objects and components as a match scene would be.
struct GoalScene {
    Object* ground;
    Object* ball;
    Object* rightPost;
    NoticeRecorder* ballNotices;
    NoticeRecorder* postNotices;

    GoalScene() {
        ground = Scene::CreateObject("Ground");
        ground->Add<PhysicsCollider>(Plane{})->SetMaterial({kGroundBounce, 0.0f, 0.0f});
        Object* goal = Scene::CreateObject("Goal");
        goal->GetTransform().SetPosition({0.0f, 0.0f, kGoalLineZ});
        const float halfHeight = kCrossbarHeight / 2.0f;
        const float halfDepth = kGoalDepth / 2.0f;
        const Material frame{0.5f, 0.3f, 0.0f};
        const Material net{0.1f, 0.5f, 0.9f};
        AddPart(goal, "LeftPost", Cylinder{kFrameRadius, halfHeight}, {-kPostX, halfHeight, 0.0f}, frame);
        rightPost = AddPart(goal, "RightPost", Cylinder{kFrameRadius, halfHeight}, {kPostX, halfHeight, 0.0f}, frame);
        AddPart(goal, "Crossbar", Cylinder{kFrameRadius, kPostX}, {0.0f, kCrossbarHeight, 0.0f}, frame)
            ->GetTransform()
            .SetLocalRotation(Quaternion::AngleAxis(90.0f, Vector3::forward()));
        AddPart(goal, "BackNet", Box{{kPostX, halfHeight, 0.02f}}, {0.0f, halfHeight, kGoalDepth}, net);
        AddPart(goal, "RoofNet", Box{{kPostX, 0.02f, halfDepth}}, {0.0f, kCrossbarHeight, halfDepth}, net);
        AddPart(goal, "LeftNet", Box{{0.02f, halfHeight, halfDepth}}, {-kPostX, halfHeight, halfDepth}, net);
        AddPart(goal, "RightNet", Box{{0.02f, halfHeight, halfDepth}}, {kPostX, halfHeight, halfDepth}, net);
        postNotices = rightPost->Add<NoticeRecorder>();

        ball = Scene::CreateObject("Soccer");
        ball->Add<PhysicsBody>(kBallMass, kBallRadius)->SetMaterial({kGroundBounce, 0.5f, 0.0f});
        ballNotices = ball->Add<NoticeRecorder>();
    }

    static Object* AddPart(Object* goal, const char* name, const Shape& shape, const Vector3& at, const Material& m) {
        Object* part = Scene::CreateObject(name, goal);
        part->GetTransform().SetLocalPosition(at);
        part->Add<PhysicsCollider>(shape)->SetMaterial(m);
        return part;
    }

    PhysicsBody& Body() const { return *ball->Get<PhysicsBody>(); }
    // A low shot from the edge of the penalty area straight at the right post.
    void Shoot() const {
        ball->GetTransform().SetPosition({kPostX, kBallRadius, 36.0f});
        Body().SetVelocity({0.0f, 4.0f, 40.0f});
    }
};

class PhysicsSceneTest : public PhysicsLoopTest {};

TEST_F(PhysicsSceneTest, ShotHitsThePostBouncesOffAndSettlesOnTheGround) {
    GoalScene scene;
    scene.Shoot();
    loop->Run(500);
    const Vector3 position = scene.ball->GetTransform().Position();
    // Back out in front of the goal, rolling on the ground with its vertical motion died out.
    EXPECT_LT(position.z, kGoalLineZ);
    EXPECT_FLOAT_EQ(position.y, kBallRadius);
    EXPECT_EQ(scene.Body().Velocity().y, 0.0f);
    EXPECT_LT(scene.Body().Velocity().z, 0.0f);

    // Both the ball and the post heard of the strike, each about the other.
    const std::vector<CollisionKind> enterThenExit{CollisionKind::Enter, CollisionKind::Exit};
    EXPECT_EQ(scene.ballNotices->KindsAbout(scene.rightPost), enterThenExit);
    EXPECT_EQ(scene.postNotices->KindsAbout(scene.ball), enterThenExit);
    const CollisionNotice& strike = scene.postNotices->notices.front();
    EXPECT_LT(strike.relativeVelocity.z, -30.0f);  // the ball came at the post from the pitch
    // And the ground, on which it now rests.
    EXPECT_EQ(scene.ballNotices->notices.back().other, scene.ground);
    EXPECT_EQ(scene.ballNotices->notices.back().kind, CollisionKind::Stay);
}

TEST_F(PhysicsSceneTest, TheSameShotTwiceGivesBitIdenticalFlights) {
    std::vector<Vector3> flights[2];
    for (std::vector<Vector3>& flight : flights) {
        Scene::DestroyAll();
        GoalScene scene;
        scene.Shoot();
        for (int frame = 0; frame < 300; ++frame) {
            loop->RunFrame();
            flight.push_back(scene.ball->GetTransform().Position());
            flight.push_back(scene.Body().Velocity());
        }
    }
    ASSERT_EQ(flights[0].size(), flights[1].size());
    EXPECT_EQ(0, std::memcmp(flights[0].data(), flights[1].data(), flights[0].size() * sizeof(Vector3)));
}

}  // namespace
