// The steering: arrive speeds, the speed limit and its kind, the joystick run with its push-off
// from the ball carrier, the collision avoidance as the rule has it (also when a player comes
// into the way after the nearest was found), and no NaN on degenerate input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MySteeringBehaviors.h"
#include "tests/game/player/BodyFixture.h"

namespace {

using engine::Vector3;

// Runs the steering of one footballer alone on the pitch, mostly by calling its force methods
// directly, so the body stays where the test put it unless Step moves it.
class SteeringTest : public BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        runner = &Blue(5);
        // With the other bodies out of the way, the avoidance answers only to players a test puts
        // back.
        ClearThePitchBut({runner});
        runner->SetPosition(Vector3::zero());
        // Angle 0 faces +z, so in these tests a point with positive z lies ahead and one with
        // positive x lies to the right.
        runner->SetRotation(0.0f);
    }
    MySteeringBehaviors& Steering() { return *runner->m_dPlayerData.steering; }
    MySteeringBehaviorsData& Data() { return Steering().m_dMySteeringBehaviorsData; }
    // Sets the arrive up toward `target` from `velocity`, with the limit `max`.
    void ArriveAt(const Vector3& target, const Vector3& velocity, float max) {
        Data().runModePara_Arrive.target = target;
        // This call also finds the nearest player, so obstacles must be placed before it unless a
        // test wants one to appear later.
        Steering().SetRunModePara(run_mode::Arrive, std::monostate{}, velocity);
        // Written last, so the given limit counts whatever SetRunModePara leaves in this field.
        Data().m_dCurrentMaxSpeedRun = max;
    }

    Player* runner = nullptr;
};

// The slowing radius is 0.3 times the limit, 2.4 m at 8 m/s. At 1 m the speed is 8 * 1 / 2.4 =
// 3.33, which is 1 / 0.3 because the limit cancels out; at 3 m the full 8 holds. At 0.2 m the
// arrive adds nothing and the drift comes back unchanged.
TEST_F(SteeringTest, TheArriveSlowsDownOnlyWithinPointThreeTimesTheLimitAndStopsPushingInsideAQuarterMetre) {
    ArriveAt({0.0f, 0.0f, 1.0f}, Vector3::zero(), 8.0f);
    EXPECT_NEAR(Steering().DoArriveWork(runner->Pos()).Magnitude(), 1.0f / 0.3f, 1e-4f);
    ArriveAt({0.0f, 0.0f, 3.0f}, Vector3::zero(), 8.0f);
    EXPECT_NEAR(Steering().DoArriveWork(runner->Pos()).Magnitude(), 8.0f, 1e-4f);
    const Vector3 drift{0.5f, 0.0f, 0.0f};
    ArriveAt({0.0f, 0.0f, 0.2f}, drift, 8.0f);
    EXPECT_EQ(Steering().DoArriveWork(runner->Pos()), drift);
}

TEST_F(SteeringTest, TheSpeedLimitFollowsTheKindAskedForAndTheSprintPermission) {
    // One call of SetCurrentMaxSpeed: `down` asks for slowing down, `before` is the kind held, and
    // `spent` takes the sprint permission away, which turns a sprint asked for into the slow run
    // of the same kind.
    struct Case {
        bool down;
        SpeedType asked;
        SpeedType before;
        bool spent;
        SpeedType after;
        float limit;
    };
    // A copy, so the expected limits don't come from the live data that the loop below writes to.
    const MySteeringBehaviorsData speeds = Data();
    using S = SpeedType;
    // Slowing down goes by the kind held and not the one asked for: a sprint drops to its slow
    // run, while a slow run or Null stays. Walking sets a limit of 1.2 but leaves the kind Null.
    const Case cases[] = {
        {false, S::MaxSpeedRunWithoutBall, S::Null, false, S::MaxSpeedRunWithoutBall, speeds.m_dMaxSpeedRunWithoutBall},
        {false, S::MaxSpeedRunWithoutBall, S::Null, true, S::SlowSpeedRunWithoutBall,
         speeds.m_dSlowSpeedRunWithoutBall},
        {false, S::MaxSpeedRunWithBall, S::Null, false, S::MaxSpeedRunWithBall, speeds.m_dMaxSpeedRunWithBall},
        {false, S::MaxSpeedRunWithBall, S::Null, true, S::SlowSpeedRunWithBall, speeds.m_dSlowSpeedRunWithBall},
        {false, S::Walk, S::MaxSpeedRunWithoutBall, false, S::Null, 1.2f},
        {true, S::Null, S::MaxSpeedRunWithoutBall, false, S::SlowSpeedRunWithoutBall,
         speeds.m_dSlowSpeedRunWithoutBall},
        {true, S::Null, S::MaxSpeedRunWithBall, false, S::SlowSpeedRunWithBall, speeds.m_dSlowSpeedRunWithBall},
        {true, S::MaxSpeedRunWithBall, S::SlowSpeedRunWithBall, false, S::SlowSpeedRunWithBall, 7.0f},
        {true, S::Walk, S::Null, false, S::Null, 7.0f},
        {false, S::Null, S::Walk, false, S::Null, 7.0f},
    };
    for (const Case& c : cases) {
        Data().m_pCurrentSpeedType = c.before;
        // No speed kind sets 7 here, so a row that expects 7 checks that the call left the limit
        // alone.
        Data().m_dCurrentMaxSpeedRun = 7.0f;
        runner->m_dPlayerData.m_pTimeController->canMaxRun = !c.spent;
        Steering().SetCurrentMaxSpeed(c.down, c.asked);
        EXPECT_EQ(Data().m_pCurrentSpeedType, c.after) << static_cast<int>(c.asked);
        EXPECT_FLOAT_EQ(Data().m_dCurrentMaxSpeedRun, c.limit) << static_cast<int>(c.asked);
    }
}

// At 10 m/s² each step adds 0.4 m/s, so a step lasts 0.04 s.
TEST_F(SteeringTest, TheJoystickRunSpeedsUpByTenMetresPerSecondSquaredAndStopsFacingTheBallWhenLetGo) {
    pitch->Ball()->SetPosition({5.0f, 0.11f, 0.0f});
    runner->SetIsControlled();
    MatchState::Current().player.rockPara.isRocking = true;
    for (const float speed : {0.4f, 0.8f, 1.2f}) {
        Step(*runner);
        EXPECT_NEAR(runner->GetCurrentSpeed(), speed, 1e-4f);
    }
    // Ten more steps would add 4 m/s to the 1.2 reached; the slow-run limit cuts that off.
    Step(*runner, 10);
    EXPECT_FLOAT_EQ(runner->GetCurrentSpeed(), Data().m_dSlowSpeedRunWithoutBall);
    MatchState::Current().player.rockPara.isRocking = false;
    // One step is enough: letting go stops him at once instead of braking him over several steps.
    Step(*runner);
    EXPECT_EQ(runner->GetVelocity(), Vector3::zero());
    const Vector3 toBall = SoccerBall::Pos() - runner->Pos();
    // Taking x before z measures the angle from +z toward +x, as the body does. It is worked out
    // from where he stopped, since the run has moved him.
    EXPECT_NEAR(runner->Angle(), std::atan2(toBall.x, toBall.z) * engine::Mathf::Rad2Deg, 1e-3f);
}

TEST_F(SteeringTest, TheJoystickRunnerIsPushedOffTheOpponentsBallCarrierByHowNearHeIs) {
    Player& carrier = Red(9);
    pitch->GetRedTeam()->SetControllingPlayer(carrier.m_player);
    runner->SetIsControlled();
    MatchState::Current().player.rockPara.isRocking = true;
    // The runner faces +z; the carrier stands to his left, so a push carries him toward +x.
    for (const auto& [distance, sideways] : {std::pair{0.4f, 1.0f}, {0.6f, 0.13f / 0.24f}, {0.7f, 0.0f}}) {
        // Position, facing and velocity start afresh for each distance, so the result depends on
        // the distance alone.
        carrier.SetPosition({-distance, 0.0f, 0.0f});
        runner->SetPosition(Vector3::zero());
        runner->SetRotation(0.0f);
        Data().m_dCurrentVelocity = Vector3::zero();
        const Vector3 velocity = Steering().DoRockControlWork(kStep);
        // The ratio leaves out the speed reached in the step. At 0.4 m the push equals the forward
        // run, at 0.6 m it is about 0.54 of it, and at 0.7 m it is gone.
        EXPECT_NEAR(velocity.x / velocity.z, sideways, 1e-3f) << distance;
    }
}

TEST_F(SteeringTest, TheAvoidanceTakesTheSideOfItsLastPushAndKeepsItsNegativeStrengthAsTheRuleHasIt) {
    Player& obstacle = Red(9);
    const float max = 3.0f;
    const Vector3 running{0.0f, 0.0f, max};
    // Straight ahead and near: pushed aside to +x (the first push's side) and held back.
    obstacle.SetPosition({0.0f, 0.0f, 1.5f});
    // The target is 30 m off, far outside the slowing radius of 0.9 m, so the arrive alone would
    // return `running` and every difference comes from the avoidance.
    ArriveAt({0.0f, 0.0f, 30.0f}, running, max);
    const Vector3 nearPush = Steering().DoArriveWork(runner->Pos());
    EXPECT_GT(nearPush.x, 0.0f);
    EXPECT_LT(nearPush.z, max);
    const Vector3 side = Vector3(0.5f, 0.0f, -1.0f).Normalized();
    // The push points half as much sideways as back. Its direction stays in the data after the
    // call, and the next part builds on it: with the side still +x, a negative strength shows as x
    // below zero.
    EXPECT_NEAR(Vector3::Distance(Data().collisionAvoidanceForceDir, side), 0.0f, 1e-5f);
    // Found through the point ahead while 3 m away: the strength turns negative and pulls.
    obstacle.SetPosition({0.0f, 0.0f, 3.0f});
    ArriveAt({0.0f, 0.0f, 30.0f}, running, max);
    EXPECT_LT(Steering().DoArriveWork(runner->Pos()).x, 0.0f);
    // Facing away from the obstacle, or standing, nothing pushes.
    ArriveAt({0.0f, 0.0f, -30.0f}, -running, max);
    EXPECT_EQ(Steering().DoArriveWork(runner->Pos()), -running);
    // With the target at the body and no velocity, neither the arrive nor the avoidance has a
    // direction to work with.
    ArriveAt(Vector3::zero(), Vector3::zero(), max);
    EXPECT_EQ(Steering().DoArriveWork(runner->Pos()), Vector3::zero());
}

TEST_F(SteeringTest, TheAvoidanceSeesAPlayerWhoCameIntoTheWayAfterTheNearestWasFound) {
    Player& nearest = Red(9);
    Player& obstacle = Red(8);
    const float max = 3.0f;
    const Vector3 running{0.0f, 0.0f, max};
    nearest.SetPosition({0.0f, 0.0f, 20.0f});
    ArriveAt({0.0f, 0.0f, 30.0f}, running, max);
    // Found while the arrive was set up, before any force was worked out.
    EXPECT_EQ(Data().runModePara_Arrive.CloestPlayer, nearest.m_player);
    // Another comes straight ahead and near after the nearest was found: pushed aside all the same.
    obstacle.SetPosition({0.0f, 0.0f, 1.5f});
    // DoArriveWork looks for the nearest again, so it reacts to the newcomer and stores him in
    // place of the player found earlier.
    EXPECT_GT(Steering().DoArriveWork(runner->Pos()).x, 0.0f);
    EXPECT_EQ(Data().runModePara_Arrive.CloestPlayer, obstacle.m_player);
    // Nobody near when the push is worked out: nothing pushes, and the nearest stays the one found.
    obstacle.SetPosition({0.0f, 0.0f, 500.0f});
    ArriveAt({0.0f, 0.0f, 30.0f}, running, max);
    // The player at 20 m is the nearest but too far off to push, so the velocity comes back
    // exactly.
    EXPECT_EQ(Steering().DoArriveWork(runner->Pos()), running);
    EXPECT_EQ(Data().runModePara_Arrive.CloestPlayer, nearest.m_player);
}

// Each call here gets a zero distance, where dividing by the length would give NaN, and a NaN
// velocity would spread into the body's position.
TEST_F(SteeringTest, NoForceIsNaNWithTheBallOrTheTargetExactlyAtTheBody) {
    pitch->Ball()->SetPosition({0.0f, 0.0f, 0.0f});
    pitch->Ball()->SetVelocity(Vector3::zero());
    Data().runModePara_Pursuit.ball = pitch->Ball();
    Data().runModePara_Dribble.player = runner;
    Data().runModePara_Walk.target = Vector3::zero();
    // The run mode data is filled in directly, so each force can be asked for without switching
    // the runner's mode.
    Data().runModePara_Seek = {Vector3::zero(), runner->m_player, nullptr};
    ArriveAt(Vector3::zero(), Vector3::zero(), 3.0f);
    const Vector3 p = runner->Pos();
    for (const Vector3& v : {Steering().DoPursuitBallWork(p), Steering().DoDribbleWork(kStep), Steering().DoWalkWork(p),
                             Steering().DoSeekWork(p), Steering().DoArriveWork(p)}) {
        EXPECT_TRUE(v.IsFinite());
    }
    runner->SetIsControlled();
    MatchState::Current().player.rockPara.isRocking = true;
    pitch->GetRedTeam()->SetControllingPlayer(Red(9).m_player);
    // The carrier stands exactly on the runner, so the push-off has no direction of its own.
    Red(9).SetPosition(Vector3::zero());
    EXPECT_TRUE(Steering().DoRockControlWork(kStep).IsFinite());
    // The ball still lies at the runner's position, so there is no direction to face either; the
    // angle must stay a number.
    runner->SetRotationToBall();
    EXPECT_TRUE(std::isfinite(runner->Angle()));
}

}  // namespace
