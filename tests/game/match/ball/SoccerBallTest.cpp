/*
 * Drives the logic step of the ball by hand, one MyUpdate of 0.04 s at a time, and reads the
 * result straight afterwards. No main loop runs, so a change in speed or place comes from the
 * ball's own code and not from a physics step. The tests cover what a step does to velocity,
 * position and the shared MatchState, and how kicking, placing and stopping keep the body and the
 * logic data in line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/match/pitch/MatchState.h"
#include "tests/game/match/ball/BallFixture.h"

namespace {

using engine::Vector3;

// One drag case: the velocity before a single logic step and the one expected after it.
struct DragCase {
    const char* name;
    Vector3 velocity;
    Vector3 after;
};

class DragTest : public BallTest, public ::testing::WithParamInterface<DragCase> {};

// A step takes 4 * 0.04 = 0.16 m/s off the length of the ground velocity and keeps its direction:
// (3, 0, 4) has length 5 and shrinks to 4.84. A speed below 0.16, such as 0.15, becomes zero
// instead of changing sign, and the vertical part is left alone.
TEST_P(DragTest, TakesFourMetresPerSecondOffTheGroundSpeedEachSecondAndNeverReverses) {
    SoccerBall& ball = MakeBall({0.0f, 0.1f, 0.0f}, GetParam().velocity);
    ball.MyUpdate();
    const Vector3 v = ball.GetVelocity();
    EXPECT_NEAR(v.x, GetParam().after.x, 1e-5f);
    EXPECT_NEAR(v.y, GetParam().after.y, 1e-5f);
    EXPECT_NEAR(v.z, GetParam().after.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ball, DragTest,
    ::testing::Values(DragCase{"Rolling", {3.0f, 0.0f, 4.0f}, {3.0f * 4.84f / 5.0f, 0.0f, 4.0f * 4.84f / 5.0f}},
                      DragCase{"SlowStopsInOneStep", {0.15f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      DragCase{"CreepingIsStopped", {0.0f, 0.0f, 0.01f}, {0.0f, 0.0f, 0.0f}},
                      DragCase{"InTheAirKeepsItsRise", {0.0f, 6.0f, -2.0f}, {0.0f, 6.0f, -1.84f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, ABallStuckHighOnTheFrameIsFreedOnlyOverThePitch) {
    SoccerBall& inside = MakeBall({5.0f, 2.5f, 52.6f});
    inside.MyUpdate();
    EXPECT_EQ(inside.GetPosition(), Vector3(5.0f, 1.2f, 52.6f));
    // The rescue velocity takes this step's drag at once.
    const float kept = 1.0f - 0.16f / std::sqrt(2.0f * 1.5f * 1.5f);
    // The rescue speed is sqrt(4.5) = 2.12, so 0.925 of it is kept and each part ends at about
    // 1.39.
    EXPECT_NEAR(inside.GetVelocity().x, 1.5f * kept, 1e-5f);
    EXPECT_NEAR(inside.GetVelocity().z, 1.5f * kept, 1e-5f);
    // Removes the first ball, so that only one object named "Soccer" exists at a time.
    engine::Scene::DestroyAll();

    SoccerBall& outside = MakeBall({5.0f, 2.5f, 52.7f});
    outside.MyUpdate();
    EXPECT_EQ(outside.GetPosition(), Vector3(5.0f, 2.5f, 52.7f));
}

TEST_F(BallTest, ABallBelowTheGroundIsLiftedBeforeItsThirdIsTaken) {
    SoccerBall& ball = MakeBall({0.0f, -0.05f, -16.5f});
    ball.MyUpdate();
    // The lift to 0.1 must reach the static logic position as well as the object, which is checked
    // next.
    EXPECT_EQ(SoccerBall::Pos(), Vector3(0.0f, 0.1f, -16.5f));
    EXPECT_FLOAT_EQ(ball.GetPosition().y, 0.1f);
    // The pitch is split along z: -16.5 still falls in region 1, while 16.6 below gives region 3.
    EXPECT_EQ(MatchState::Current().ball.ballRegion, 1);
    ball.SetPosition({0.0f, 0.1f, 16.6f});
    ball.MyUpdate();
    EXPECT_EQ(MatchState::Current().ball.ballRegion, 3);
}

TEST_F(BallTest, KicksAreCappedAtOneHundredMetresPerSecond) {
    SoccerBall& ball = MakeBall({0.0f, 0.1f, 0.0f});
    ball.Kick({90.0f, 0.0f, 120.0f});
    // (90, 0, 120) has length 150 and is scaled by 2/3 to (60, 0, 80), so x / z stays 0.75.
    EXPECT_NEAR(ball.GetVelocity().Magnitude(), 100.0f, 1e-3f);
    EXPECT_NEAR(ball.GetVelocity().x / ball.GetVelocity().z, 0.75f, 1e-5f);
    // The logic data must hold the capped velocity, not the one asked for.
    EXPECT_EQ(ball.m_dSoccerBallData.m_vVelocity, ball.GetVelocity());
}

TEST_F(BallTest, SetPositionKeepsTheLogicPositionBeforeIt) {
    SoccerBall& ball = MakeBall({0.0f, 0.1f, 0.0f});
    ball.SetPosition({1.0f, 0.1f, 0.0f});
    ball.SetPosition({2.0f, 0.1f, 0.0f});
    // The old position is the one before the latest call, not the one the ball was created at.
    EXPECT_EQ(ball.OldPos(), Vector3(1.0f, 0.1f, 0.0f));
    EXPECT_EQ(SoccerBall::Pos(), Vector3(2.0f, 0.1f, 0.0f));
}

TEST_F(BallTest, StopBallStopsTheBallItsSpinAndItsCurve) {
    SoccerBall& ball = MakeBall({0.0f, 0.1f, 0.0f}, {5.0f, 1.0f, 0.0f});
    ball.Body()->SetAngularVelocity({1.0f, 0.0f, 0.0f});
    // Spin and curve are set first, so that StopBall has something to stop.
    ball.AddVDirRotation(-4000.0f, MagenvlisiType::MT_left);
    ball.StopBall();
    EXPECT_EQ(ball.GetVelocity(), Vector3::zero());
    EXPECT_EQ(ball.Body()->AngularVelocity(), Vector3::zero());
    EXPECT_FALSE(ball.useMa);
}

}  // namespace
