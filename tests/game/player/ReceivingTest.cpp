/*
 * Tests how a receiver judges a ball on its way: whether he can stop it now, whether to chase it,
 * and where and when to meet it. The tests place the ball with a position and a velocity and ask
 * blue member 9, who stands at the origin unless a test moves him. For a moving ball the answers
 * rest on the ball's own forecast of its path, which the last test also uses to check them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/match/ball/SoccerBall.h"
#include "tests/game/player/PlayerAgentFixture.h"

namespace {

using engine::Vector3;

// The receiver stands at the centre spot.
class ReceivingTest : public PlayerAgentTest {
protected:
    // The base must run first, because Receiver() goes through the pitch it loads. It leaves the
    // ball on the centre spot too, so the tests move the ball before they ask anything.
    void SetUp() override {
        PlayerAgentTest::SetUp();
        Place(Receiver(), {0.0f, 0.0f, 0.0f});
    }
    MyPlayerBase& Receiver() const { return BlueMember(9); }
    SoccerBall* Ball() const { return pitch->Ball(); }
};

TEST_F(ReceivingTest, AReceiverStopsALowBallNearHimAndAHighOneOnlyWhenItIsNearlyStill) {
    struct Row {
        Vector3 ball, velocity;
        bool stops;
    };
    // Distance comes first: at 1.25 m even a resting ball is out of reach. At 1 m, a ball 1.4 m up
    // is refused at 1 m/s and taken at rest, and one 0.5 m up is taken only when it approaches.
    for (const Row& row : {
             Row{{0.0f, 0.1f, 1.0f}, {0.0f, 0.0f, -5.0f}, true},
             Row{{0.0f, 0.1f, 1.25f}, {}, false},
             Row{{0.0f, 1.4f, 1.0f}, {0.0f, 0.0f, -1.0f}, false},
             Row{{0.0f, 1.4f, 1.0f}, {}, true},
             Row{{0.0f, 0.5f, 1.0f}, {0.0f, 0.0f, 3.0f}, false},  // moving away from him
             Row{{0.0f, 0.5f, 1.0f}, {0.0f, 0.0f, -3.0f}, true},
         }) {
        BallAt(row.ball, row.velocity);
        EXPECT_EQ(Receiver().CanReceiverStopBall(&Receiver(), Ball()), row.stops)
            << "ball at height " << row.ball.y << ", speed " << row.velocity.z;
    }
}

TEST_F(ReceivingTest, OnlyASlowLowBallComingTowardHimIsWorthChasing) {
    struct Row {
        Vector3 ball, velocity;
        bool chase;
    };
    // The ball lies on his +z side, so a negative z velocity brings it nearer. The later rows
    // change speed, direction or height, one at a time.
    for (const Row& row :
         {Row{{0.0f, 0.1f, 10.0f}, {0.0f, 0.0f, -3.0f}, true}, Row{{0.0f, 0.1f, 10.0f}, {0.0f, 0.0f, -4.5f}, false},
          Row{{0.0f, 0.1f, 10.0f}, {0.0f, 0.0f, 3.0f}, false}, Row{{0.0f, 0.5f, 10.0f}, {0.0f, 0.0f, -3.0f}, false}}) {
        BallAt(row.ball, row.velocity);
        EXPECT_EQ(Receiver().ShouldChaseBall(Ball(), Receiver().Pos()), row.chase)
            << "height " << row.ball.y << ", speed " << row.velocity.z;
    }
}

TEST_F(ReceivingTest, ASlowBallIsRunToDirectlyAndABallGoingAwayWhereItStops) {
    Vector3 destination;
    // The 7 is a marker: both calls leave it as it was, so time says nothing in these two cases.
    float time = 7.0f;
    BallAt({3.0f, 0.1f, 10.0f}, {0.0f, 0.0f, -3.0f});
    Receiver().GetReceiveBallPosition(Ball(), Receiver().Pos(), destination, time);
    EXPECT_EQ(destination, Vector3(3.0f, 0.1f, 10.0f));
    EXPECT_FLOAT_EQ(time, 7.0f);

    // Going away toward the goal line it would roll out: he runs to where it leaves the pitch.
    BallAt({0.0f, 0.1f, 40.0f}, {0.0f, 0.0f, 20.0f});
    Receiver().GetReceiveBallPosition(Ball(), Receiver().Pos(), destination, time);
    EXPECT_NEAR(destination.z, GameRegion::pitchRightTop.z, 1e-3f);
    EXPECT_FLOAT_EQ(time, 7.0f);
}

TEST_F(ReceivingTest, AHighPassIsMetWhereItHasFallenToChestHeight) {
    // Low enough at his perpendicular foot: he meets it there.
    BallAt({0.5f, 0.1f, -10.0f}, {0.0f, 0.0f, 15.0f});
    // The ball travels along x = 0.5, so the foot of the perpendicular from the origin is (0.5,
    // 0).
    Vector3 destination;
    float time = 0.0f;
    Receiver().GetReceiveBallPosition(Ball(), Receiver().Pos(), destination, time);
    EXPECT_NEAR(destination.x, 0.5f, 1e-4f);
    EXPECT_NEAR(destination.z, 0.0f, 1e-4f);
    EXPECT_GT(time, 0.0f);

    // Still 2.75 m up at his foot: later, where it has dropped to the chest-stop height.
    BallAt({0.5f, 1.0f, -10.0f}, {0.0f, 6.0f, 15.0f});
    Vector3 foot;
    Vector3 footVelocity;
    float footTime = 0.0f;
    ASSERT_TRUE(Ball()->GetPositionAndVelocityAppointZPos(0.0f, foot, footVelocity, footTime));
    // Makes sure that the ball really is too high at the foot; otherwise the checks below would
    // repeat the first case.
    ASSERT_GT(foot.y, 1.9f);
    Receiver().GetReceiveBallPosition(Ball(), Receiver().Pos(), destination, time);
    EXPECT_GT(time, footTime);
    float vy = 0.0f;
    EXPECT_NEAR(Ball()->GetBallYPos(time, vy), 1.445676f, 1e-3f);
    EXPECT_EQ(destination, Ball()->GetBallFutureXZPosition(time));
    EXPECT_GT(destination.z, 0.0f);

    // Where it would come down off the pitch, he stays and the time is 0.
    Place(Receiver(), {0.0f, 0.0f, 50.0f});
    // Thrown from z 45 at 15 m/s, the ball needs over a second to fall to chest height and would
    // be near z 62 by then, past the goal line.
    BallAt({0.5f, 1.0f, 45.0f}, {0.0f, 6.0f, 15.0f});
    Receiver().GetReceiveBallPosition(Ball(), Receiver().Pos(), destination, time);
    EXPECT_EQ(destination, Receiver().Pos());
    EXPECT_FLOAT_EQ(time, 0.0f);
}

}  // namespace
