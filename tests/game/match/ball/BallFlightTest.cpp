/*
 * Checks the predictors of SoccerBall, which work out height, position, velocity and arrival time
 * from the ball's present state, against closed formulas. Each test places a ball, asks its
 * question and compares the answer; no frame is run, so the ball stays as it was placed. The
 * expected numbers rest on a ground speed that falls by 4 m/s each second, a gravity of 9.81 and a
 * bounce that keeps 0.3 of the vertical speed. Kick helpers that need no ball are called as static
 * functions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/game/match/ball/BallFixture.h"

namespace {

using engine::Vector3;

class BallFlightTest : public BallTest {
protected:
    // Turns gravity on, which MakeBall leaves off by default.
    SoccerBall& Ball(const Vector3& position, const Vector3& velocity) { return MakeBall(position, velocity, true); }
};

TEST_F(BallFlightTest, ABallAtRestLiesOnTheGround) {
    const SoccerBall& ball = Ball({0.0f, 0.0f, 0.0f}, {});
    for (const float t : {0.01f, 1.0f, 10.0f}) {
        // Starts at a wrong value, so that the zero below proves the call wrote it.
        float vy = -1.0f;
        EXPECT_FLOAT_EQ(ball.GetBallYPos(t, vy), 0.1f);
        EXPECT_FLOAT_EQ(vy, 0.0f);
    }
}

TEST_F(BallFlightTest, ADroppedBallHopsAfterItsFirstTouchdown) {
    const SoccerBall& ball = Ball({0.0f, 5.0f, 0.0f}, {});
    // Time to fall 5 m from rest, from h = g * t * t / 2.
    const float t1 = std::sqrt(2.0f * 5.0f / 9.81f);
    // The ball lands at 9.81 * 1.0096 = 9.90 m/s and leaves at 0.3 of that, 2.97 m/s; going up and
    // down again takes 2 * 2.97 / 9.81 = 0.606 s.
    const float hop = 2.0f * 0.3f * 9.81f * t1 / 9.81f;
    EXPECT_NEAR(t1, 1.0096f, 1e-4f);
    EXPECT_NEAR(hop, 0.606f, 1e-3f);
    float vy = 0.0f;
    EXPECT_NEAR(ball.GetBallYPos(t1 - 0.5f, vy), 5.0f - 9.81f * (t1 - 0.5f) * (t1 - 0.5f) / 2.0f, 1e-4f);
    EXPECT_NEAR(vy, -9.81f * (t1 - 0.5f), 1e-4f);
    // The top of the first hop, and the ball rising again into the second.
    EXPECT_NEAR(ball.GetBallYPos(t1 + hop / 2.0f, vy), 9.81f * hop * hop / 8.0f, 1e-3f);
    EXPECT_NEAR(vy, 0.0f, 1e-3f);
    ball.GetBallYPos(t1 + hop + 0.001f, vy);
    // The second hop starts at 0.3 * 2.97 = 0.89 m/s. The tolerance covers the 0.01 m/s that
    // gravity takes in the extra 0.001 s.
    EXPECT_NEAR(vy, 9.81f * 0.3f * hop / 2.0f, 0.02f);
    // Each hop lasts 0.3 times the one before, so together they take at most 0.606 / 0.7 = 0.87 s,
    // and 2 s after touchdown the ball lies still.
    EXPECT_FLOAT_EQ(ball.GetBallYPos(t1 + 2.0f, vy), 0.1f);
}

TEST_F(BallFlightTest, ARollingBallStopsWhereItsSpeedRunsOut) {
    const SoccerBall& ball = Ball({1.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 8.0f});
    // At 8 m/s the ball stops after 8 / 4 = 2 s and 8 * 8 / (2 * 4) = 8 m, at z = 10. Asking for
    // 10 s must not carry it further or bring it back.
    EXPECT_EQ(ball.GetBallFutureXZPosition(10.0f), Vector3(1.0f, 0.0f, 10.0f));
    EXPECT_EQ(ball.GetBallStopPosition(), Vector3(1.0f, 0.0f, 10.0f));
    EXPECT_NEAR(ball.GetBallFutureXZPosition(1.0f).z, 2.0f + 8.0f - 2.0f, 1e-5f);
}

TEST_F(BallFlightTest, CrossingALineOfThePitch) {
    const SoccerBall& ball = Ball({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 6.0f});
    Vector3 position, velocity;
    float time = 0.0f;
    // From 6 m/s the ball stops after 1.5 s at 4.5 m, short of the line. The answer is false, yet
    // the outputs are filled with the stopping point.
    EXPECT_FALSE(ball.GetPositionAndVelocityAppointZPos(5.0f, position, velocity, time));
    EXPECT_EQ(position, Vector3(0.0f, 0.0f, 4.5f));
    EXPECT_EQ(velocity, Vector3::zero());
    EXPECT_FLOAT_EQ(time, 1.5f);

    EXPECT_TRUE(ball.GetPositionAndVelocityAppointZPos(4.0f, position, velocity, time));
    // 6t - 2t² = 4 has the roots 1 and 2; the earlier one counts, since the ball has stopped by
    // 1.5 s. Its speed is then 6 - 4 = 2.
    EXPECT_FLOAT_EQ(time, 1.0f);
    EXPECT_NEAR(velocity.z, 2.0f, 1e-5f);
    EXPECT_FALSE(ball.GetPositionAndVelocityAppointZPos(-1.0f, position, velocity, time));
}

TEST_F(BallFlightTest, ABallRunningAlongXPassesThePlayerAhead) {
    const SoccerBall& ball = Ball({0.0f, 0.0f, 3.0f}, {6.0f, 0.0f, 0.0f});
    Vector3 position, velocity;
    float time = 0.0f;
    ASSERT_TRUE(ball.GetPositionAndVelocityDecideBallPosVel({2.0f, 0.0f, 3.0f}, position, velocity, time));
    // The earlier root of 6t - 2t² = 2, about 0.38 s, at which the speed is sqrt(20) = 4.47 m/s.
    EXPECT_NEAR(time, (6.0f - std::sqrt(20.0f)) / 4.0f, 1e-5f);
    EXPECT_NEAR(velocity.x, 4.47f, 1e-2f);
    EXPECT_NEAR(position.x, 2.0f, 1e-4f);
    // One player stands behind the ball and the other at 5 m, past its reach of 4.5 m.
    EXPECT_FALSE(ball.GetPositionAndVelocityDecideBallPosVel({-2.0f, 0.0f, 3.0f}, position, velocity, time));
    EXPECT_FALSE(ball.GetPositionAndVelocityDecideBallPosVel({5.0f, 0.0f, 3.0f}, position, velocity, time));
}

TEST_F(BallFlightTest, KickSpeedTables) {
    // The speed is interpolated between table entries: 20 m lies 0.97 m into a 1.84 m wide
    // interval that starts at 14 m/s, which gives about 14.53.
    EXPECT_NEAR(SoccerBall::GetXZPassSpeedDependDistance(20.0f), 14.0f + 0.97f / 1.84f, 1e-4f);
    EXPECT_NEAR(SoccerBall::GetXZPassSpeedDependDistance(1.0f), 5.0f + 1.0f / 3.03f, 1e-5f);
    EXPECT_FLOAT_EQ(SoccerBall::GetXZPassSpeedDependDistance(200.0f), 34.0f);
    EXPECT_FLOAT_EQ(SoccerBall::GetXZPassSpeedDependDistance(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(SoccerBall::GetHitBallYSpeed(12.9f), 7.0f);
    EXPECT_FLOAT_EQ(SoccerBall::GetHitBallYSpeed(35.0f), 22.0f);
    EXPECT_FLOAT_EQ(SoccerBall::GetHitBallYSpeed(-1.0f), 0.0f);
}

TEST_F(BallFlightTest, AKickToATargetMeetsItsHeightOnArrival) {
    const Vector3 from{0.0f, 0.1f, 0.0f};
    const Vector3 to{0.0f, 2.0f, 20.0f};
    const Vector3 kick = SoccerBall::getBallFlyingToPositionSpeed(from, to, 15.0f);
    // Arrival time from 15t - 2t² = 20, about 1.73 s. A ball at 15 m/s gets 225 / 8 = 28.1 m far,
    // so 20 m is within reach and the 40 m further down is not.
    const float t = (15.0f - std::sqrt(225.0f - 8.0f * 20.0f)) / 4.0f;
    EXPECT_NEAR(kick.z, 15.0f, 1e-5f);
    // The target is 1.9 m above the start, so the upward speed must make up for gravity over the
    // whole run.
    EXPECT_NEAR(kick.y * t - 9.81f * t * t / 2.0f, 1.9f, 1e-3f);
    // Out of reach it stays on the ground.
    EXPECT_FLOAT_EQ(SoccerBall::getBallFlyingToPositionSpeed(from, {0.0f, 2.0f, 40.0f}, 15.0f).y, 0.0f);
}

// Degenerate questions still get finite answers.
TEST_F(BallFlightTest, NoPredictorAnswersWithAnInfiniteOrMissingNumber) {
    const Vector3 spot{0.0f, 0.1f, 0.0f};
    // The target is straight above the start, so the ground distance that would set direction and
    // time is zero.
    EXPECT_TRUE(SoccerBall::getBallFlyingToPositionSpeed(spot, {0.0f, 2.0f, 0.0f}, 15.0f).IsFinite());
    EXPECT_TRUE(std::isfinite(SoccerBall::GetYShootSpeed(15.0f, spot, {0.0f, 2.0f, 0.0f})));
    EXPECT_TRUE(SoccerBall::GetMaxSpeedShootVelocity(spot, spot, 30.0f).IsFinite());

    const SoccerBall& buried = Ball({0.0f, -0.5f, 0.0f}, {0.0f, 0.0f, 1.0f});
    float vy = 0.0f;
    EXPECT_TRUE(std::isfinite(buried.GetBallYPos(0.5f, vy)));
    EXPECT_TRUE(std::isfinite(vy));
    EXPECT_TRUE(buried.GetBallFuturePosition(0.5f).IsFinite());
    // Destroys the first ball, so `buried` must not be used from here on.
    engine::Scene::DestroyAll();

    const SoccerBall& rising = Ball({1.0f, 0.5f, 2.0f}, {0.0f, 5.0f, 0.0f});
    Vector3 position{7.0f, 7.0f, 7.0f}, velocity;
    float time = -1.0f;
    rising.GetPositionAndVelocityAppointZPos(2.0f, position, velocity, time);
    EXPECT_TRUE(position.IsFinite());
    EXPECT_TRUE(velocity.IsFinite());
    EXPECT_TRUE(std::isfinite(time));
    // Asks for the very top of the flight, 25 / 19.62 = 1.27 m above the start, where the root in
    // the time formula is zero and rounding could push it below.
    ASSERT_TRUE(rising.getBallFlyingPosition(rising.GetPosition().y + 5.0f * 5.0f / (2.0f * 9.81f), true, position, time));
    EXPECT_TRUE(position.IsFinite());
    EXPECT_TRUE(std::isfinite(time));
    rising.GetPositionAndVelocityDecideBallPosVel({1.0f, 0.0f, 2.0f}, position, velocity, time);
    EXPECT_TRUE(position.IsFinite());
    EXPECT_TRUE(std::isfinite(time));
}

}  // namespace
