// The ball of the match scene under the real physics, against what the predictors say.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsModule.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/FootballScene.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/PitchGround.h"
#include "game/match/pitch/SoccerPitchData.h"

namespace {

using engine::Vector3;

// Runs the ball of the match scene through the main loop and the real physics, and compares its
// path with what the predictors said at the kick. A test kicks the ball, asks the predictor and
// then runs frames until the ball stops or touches down. The predictor must be asked before those
// frames, because it starts from the ball's present position and velocity. In each frame
// LogicStepDriver calls MyUpdate, which applies the drag, and it also notes the first touchdown.
constexpr float kPhysicsStep = 0.02f;
// Serves as both the match's update time and the backend's step. The two must agree, or the drag
// taken per frame would not fit the time that passes.
constexpr float kLogicStep = 0.04f;

// Runs the ball's logic step once per frame, as the match does, and keeps where the ball first
// touched the ground after a kick.
class LogicStepDriver : public engine::Component {
public:
    // Keeps only the first contact, so a test has to reset it after the kick to drop one noted
    // earlier.
    std::optional<Vector3> firstTouchdown;

protected:
    void OnFrame() override { Owner().Get<SoccerBall>()->MyUpdate(); }
    void OnCollision(const engine::CollisionNotice& notice) override {
        if (notice.kind == engine::CollisionKind::Enter && !firstTouchdown) firstTouchdown = notice.point;
    }
};

class BallPhysicsTest : public ::testing::Test {
protected:
    BallPhysicsTest() {
        engine::Time::SetFixedStep(kPhysicsStep);
        MatchState::Current().pitch.updateTime = kLogicStep;
        PitchGround::Build();
        engine::Object* object = FootballScene::BuildBall();
        ball = object->Get<SoccerBall>();
        driver = object->Add<LogicStepDriver>();
        ball->SetPosition({0.0f, FootballScene::BallRadius, 0.0f});
    }
    // Ends the loop before the rest of the fixture is taken down.
    void TearDown() override { loop.reset(); }

    // Frames until the ball has stopped, at most `limit`.
    void RunUntilStill(int limit) {
        // The test on i lets the first frame run even when the ball starts at rest.
        for (int i = 0; i < limit && (i == 0 || ball->GetVelocity().SqrMagnitude() > 0.0f); ++i) loop->RunFrame();
    }

    engine::physics::PhysicsModule physics;
    // Must stay declared above `loop`, which is built from it; members are built in the order of
    // their declaration.
    engine::HeadlessBackend backend{kLogicStep};
    std::unique_ptr<engine::MainLoop> loop = std::make_unique<engine::MainLoop>(backend);
    SoccerBall* ball = nullptr;
    LogicStepDriver* driver = nullptr;
};

class RollTest : public BallPhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(RollTest, AKickedBallStopsWhereThePredictorSays) {
    const float v0 = GetParam();
    loop->RunFrame();
    ball->Kick({0.0f, 0.0f, v0});
    const Vector3 predicted = ball->GetBallStopPosition();
    // Even 34 m/s is used up after 34 / 4 = 8.5 s, about 213 frames, so the limit only guards
    // against a ball that never stops.
    RunUntilStill(2000);
    ASSERT_EQ(ball->GetVelocity(), Vector3::zero());
    // The drag acts once per logic step instead of continuously: half a step's travel at most.
    EXPECT_NEAR(ball->GetPosition().z, predicted.z, v0 * 0.02f + 0.02f);
    EXPECT_NEAR(ball->GetPosition().x, predicted.x, 1e-4f);
    EXPECT_NEAR(ball->GetPosition().y, FootballScene::BallRadius, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ball, RollTest, ::testing::Values(3.0f, 8.0f, 20.0f, 34.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "mps"; });

TEST_F(BallPhysicsTest, ALoftedKickLandsWhereTheFlightPredictorSays) {
    loop->RunFrame();
    // The ground speed is sqrt(81 + 144) = 15, the same value that goes into the table for the
    // upward speed.
    const Vector3 kick{9.0f, SoccerBall::GetHitBallYSpeed(15.0f), 12.0f};
    ball->Kick(kick);
    Vector3 landing;
    float time = 0.0f;
    ASSERT_TRUE(ball->getBallFlyingPosition(FootballScene::BallRadius, false, landing, time));
    driver->firstTouchdown.reset();
    for (int i = 0; i < 200 && !driver->firstTouchdown; ++i) loop->RunFrame();
    ASSERT_TRUE(driver->firstTouchdown.has_value());
    // Contact is noticed only at a physics step, and in 0.02 s the ball covers 15 * 0.02 = 0.3 m.
    const float withinAPhysicsStep = 15.0f * kPhysicsStep;
    EXPECT_NEAR(driver->firstTouchdown->x, landing.x, withinAPhysicsStep);
    EXPECT_NEAR(driver->firstTouchdown->z, landing.z, withinAPhysicsStep);
}

TEST_F(BallPhysicsTest, ACurveBendsTheBallUntilItComesNearALine) {
    ball->SetPosition({0.0f, 1.0f, 0.0f});
    // Without gravity the ball stays at 1 m, so no bounce or ground contact mixes with the
    // sideways push.
    ball->Body()->SetUseGravity(false);
    ball->Kick({0.0f, 0.0f, 10.0f});
    ball->AddVDirRotation(4000.0f, MagenvlisiType::MT_left);
    loop->RunFrame();
    EXPECT_GT(ball->GetVelocity().x, 0.0f);
    EXPECT_TRUE(ball->useMa);

    ball->SetPosition({33.9f, 1.0f, 0.0f});
    loop->RunFrame();
    EXPECT_FALSE(ball->useMa);
    // Kicking the ball back infield does not bring the ended curve back.
    ball->Kick({-10.0f, 0.0f, 0.0f});
    loop->RunFrame();
    EXPECT_FALSE(ball->useMa);
}

}  // namespace
