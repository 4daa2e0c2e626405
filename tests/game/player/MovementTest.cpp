// The movement states and run modes: arriving, retargeting without Exit or Enter, stepping to a
// near destination, stopping when blocked, idling toward the ball, and the recorded-only mode.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "game/match/ball/SoccerBall.h"
#include "game/player/AnimationController.h"
#include "game/player/CommonPlayerMoveControl.h"
#include "game/player/RunModePara_PathFollowing.h"
#include "tests/game/player/BodyFixture.h"

namespace {

using engine::Vector3;
namespace M = CommonPlayerMoveControl;

// One runner at the origin facing +z, with a single red player kept as his possible neighbour.
// That player starts some 360 m away so that he can't stop the runner until a test brings him
// close.
class MovementTest : public BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        runner = &Blue(5);
        ClearThePitchBut({runner, &Red(9)});
        Red(9).SetPosition({-200.0f, 0.0f, -300.0f});
        runner->SetPosition(Vector3::zero());
        runner->SetRotation(0.0f);
    }
    // States are single shared instances, so comparing this pointer with GetInstance() tells which
    // one is running.
    State<Player>* MoveState() const { return runner->m_dPlayerData.m_pPlayerMoveMachine->GetCurrentState(); }
    ArriveMoveType StepKind() const {
        return runner->m_dPlayerData.steering->m_dMySteeringBehaviorsData.runModePara_Arrive.moveType;
    }
    // Steps until the runner leaves `mode`; the steps taken, or -1 after `most`.
    int StepsUntilOutOf(run_mode mode, int most) {
        // Counting from 1 includes the step in which the mode changed. The -1 for a run that never
        // ends fails the callers' lower bounds.
        for (int steps = 1; steps <= most; ++steps) {
            Step(*runner);
            if (runner->GetCurrentRunMode() != mode) return steps;
        }
        return -1;
    }

    Player* runner = nullptr;
};

TEST_F(MovementTest, AnArrivingBodyReachesATargetTenMetresAwayAndStands) {
    runner->SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(MoveState(), M::Arrive::GetInstance());
    const int steps = StepsUntilOutOf(run_mode::Arrive, 200);
    // At the slow run's 3 m/s, slowing down only in the last metre.
    EXPECT_GT(steps, 80);
    // Ten metres at 3 m/s take about 3.3 s, and the slowdown at the end adds a little.
    EXPECT_LT(steps, 100);
    EXPECT_EQ(runner->GetCurrentRunMode(), run_mode::Idle);
    EXPECT_EQ(MoveState(), M::Idle::GetInstance());
    EXPECT_LT(Vector3::Distance(runner->Pos(), {0.0f, 0.0f, 10.0f}), 0.25f);
    EXPECT_EQ(runner->GetVelocity(), Vector3::zero());
    EXPECT_EQ(runner->animationCtrl->currentAnimTypeLayer0, animation_type::Run_idle);
}

TEST_F(MovementTest, ANearDestinationBehindIsSteppedToBackwardsWhileAFarOneTurnsTheBody) {
    runner->SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, -0.8f});
    EXPECT_EQ(StepKind(), ArriveMoveType::MoveBack);
    EXPECT_EQ(runner->animationCtrl->currentAnimTypeLayer0, animation_type::GK_MoveBack);
    // Going to negative z while the angle stays at 0 shows that he really steps backwards instead
    // of turning round.
    Step(*runner, 3);
    EXPECT_LT(runner->Pos().z, 0.0f);
    EXPECT_NEAR(runner->Angle(), 0.0f, 1e-3f);

    runner->SetPosition(Vector3::zero());
    // Idle comes in between because asking for Arrive during Arrive keeps the state and would not
    // choose the kind of step afresh.
    runner->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    // At 1.2 m behind he turns and runs, at 0.8 m he stepped back, so the border lies between the
    // two. The half turn is complete after one step.
    runner->SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, -1.2f});
    EXPECT_EQ(StepKind(), ArriveMoveType::MoveFront);
    Step(*runner);
    EXPECT_NEAR(runner->Angle(), 180.0f, 1e-3f);

    runner->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    // The run before left him facing -z, where a target at -x would be on his right.
    runner->SetRotation(0.0f);
    runner->SetCurrentRunMode(run_mode::Arrive, runner->Pos() + Vector3{-0.7f, 0.0f, 0.0f});
    EXPECT_EQ(StepKind(), ArriveMoveType::MoveLeft);
    EXPECT_EQ(runner->animationCtrl->currentAnimTypeLayer0, animation_type::Run_MoveLeft);
}

TEST_F(MovementTest, AskingToArriveWhileArrivingOnlyRetargetsAndRunsFront) {
    runner->SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, -0.8f});
    ASSERT_EQ(StepKind(), ArriveMoveType::MoveBack);
    // A fresh Enter would step to this destination backwards; the retarget runs front.
    runner->SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, -0.6f});
    // The new target is even nearer than the first, so distance can't be the reason for running
    // front: the kind of step is picked on entering, and a retarget sets it to MoveFront.
    EXPECT_EQ(StepKind(), ArriveMoveType::MoveFront);
    EXPECT_EQ(MoveState(), M::Arrive::GetInstance());
    EXPECT_EQ(runner->m_dPlayerData.m_pRunPara.m_dDesPosition, Vector3(0.0f, 0.0f, -0.6f));
    Step(*runner);
    EXPECT_NEAR(runner->Angle(), 180.0f, 1e-3f);

    runner->SetCurrentRunMode(run_mode::ArriveTowardsBall, {5.0f, 0.0f, 5.0f});
    // With the third argument true, a repeated request still keeps the state and replaces the
    // destination.
    runner->SetCurrentRunMode(run_mode::ArriveTowardsBall, {5.0f, 0.0f, -5.0f}, true);
    EXPECT_EQ(MoveState(), M::ArriveTowardsPosition::GetInstance());
    EXPECT_EQ(runner->m_dPlayerData.m_pRunPara.m_dDesPosition, Vector3(5.0f, 0.0f, -5.0f));
}

TEST_F(MovementTest, AnArriverStopsWhereItIsWhenItsNearestPlayerStandsStillByTheTarget) {
    Player& neighbour = Red(9);
    // The neighbour stands 2.5 m ahead of the runner and 2 m short of the target. At speed 0 he
    // makes the runner give up; at 0.2 m/s he counts as moving and the run goes on.
    for (const auto& [neighbourSpeed, stops] : {std::pair{0.0f, true}, {0.2f, false}}) {
        runner->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
        runner->SetPosition({0.0f, 0.0f, 5.5f});
        neighbour.SetPosition({0.0f, 0.0f, 8.0f});
        neighbour.SetVelocity({neighbourSpeed, 0.0f, 0.0f});
        runner->SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, 10.0f});
        Step(*runner);
        EXPECT_EQ(runner->GetCurrentRunMode(), stops ? run_mode::Idle : run_mode::Arrive) << neighbourSpeed;
        if (stops) {
            // Stopping replaces the target at z 10 with the runner's own place, so no old
            // destination is left behind.
            EXPECT_EQ(runner->m_dPlayerData.m_pRunPara.m_dDesPosition, Vector3(0.0f, 0.0f, 5.5f));
        }
    }
}

TEST_F(MovementTest, ArrivingTowardTheBallEndsTurningTowardItEveryFifthOfASecond) {
    runner->SetCurrentRunMode(run_mode::ArriveTowardsBall, {0.0f, 0.0f, 2.0f});
    ASSERT_GT(StepsUntilOutOf(run_mode::ArriveTowardsBall, 100), 0);
    EXPECT_EQ(MoveState(), M::IdleTowardsBall::GetInstance());
    // The ball is moved after he has come to rest, so the angle he holds is out of date until the
    // next refresh.
    pitch->Ball()->SetPosition({10.0f, 0.11f, 2.0f});
    const float before = runner->m_dPlayerData.m_pRotatePara.destAngle;
    Step(*runner, 4);
    // Four steps are still inside the interval, so the old angle stands; the two steps that follow
    // carry him past it.
    EXPECT_FLOAT_EQ(runner->m_dPlayerData.m_pRotatePara.destAngle, before);
    Step(*runner, 2);
    const Vector3 toBall = SoccerBall::Pos() - runner->Pos();
    // Yaw runs from +z toward +x, hence x before z in atan2. The ball is now almost straight to
    // his side, at about 90 degrees.
    const float ballYaw = std::atan2(toBall.x, toBall.z) * engine::Mathf::Rad2Deg;
    // The remainder drops whole turns, so 270 and -90 degrees would count as the same direction.
    EXPECT_NEAR(std::remainder(runner->m_dPlayerData.m_pRotatePara.destAngle - ballYaw, 360.0f), 0.0f, 1e-3f);
}

TEST_F(MovementTest, PathFollowingIsOnlyRecordedAndTheRunningStateGoesOn) {
    // Seek has to be running first, since PathFollowing brings no state of its own to move the
    // body.
    runner->SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, 20.0f});
    runner->SetCurrentRunMode(run_mode::PathFollowing, {9.0f, 0.0f, 9.0f});
    EXPECT_EQ(runner->GetCurrentRunMode(), run_mode::PathFollowing);
    EXPECT_EQ(MoveState(), M::Seek::GetInstance());
    Step(*runner, 5);
    EXPECT_GT(runner->Pos().z, 0.5f);
    // He keeps to the line toward z 20; any pull from the recorded point (9, 0, 9) would show in
    // x.
    EXPECT_NEAR(runner->Pos().x, 0.0f, 1e-4f);
    runner->SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, 30.0f});
    EXPECT_EQ(MoveState(), M::Arrive::GetInstance());
}

TEST_F(MovementTest, WalkDribbleAndAppointedVelocityMoveAsAskedFor) {
    runner->SetCurrentRunMode(run_mode::Walk, {0.0f, 0.0f, 10.0f});
    Step(*runner, 3);
    EXPECT_FLOAT_EQ(runner->GetCurrentSpeed(), 1.2f);

    pitch->Ball()->SetPosition({0.0f, 0.11f, 30.0f});
    runner->SetCurrentRunMode(run_mode::Dribble, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(runner->m_dPlayerData.steering->m_dMySteeringBehaviorsData.m_pCurrentSpeedType,
              SpeedType::MaxSpeedRunWithBall);
    // A second request while already dribbling still takes effect: a zero vector selects the slow
    // speed with the ball, a non-zero one the fastest.
    runner->SetCurrentRunMode(run_mode::Dribble, Vector3::zero());
    EXPECT_EQ(runner->m_dPlayerData.steering->m_dMySteeringBehaviorsData.m_pCurrentSpeedType,
              SpeedType::SlowSpeedRunWithBall);

    runner->SetCurrentRunMode(run_mode::AppointVel, {4.0f, 0.0f, 0.0f});
    // The body moves by the velocity set here, its upward part included. The vector given with the
    // mode is merely stored as the destination.
    runner->SetVelocity({2.0f, 1.0f, 0.0f});
    const Vector3 start = runner->Pos();
    Step(*runner);
    EXPECT_EQ(runner->Pos(), start + Vector3(2.0f, 1.0f, 0.0f) * kStep);
    EXPECT_EQ(runner->m_dPlayerData.m_pRunPara.m_dDesPosition, Vector3(4.0f, 0.0f, 0.0f));
}

TEST(RunModePara_PathFollowing, WalksItsNodesAndHoldsAtTheLast) {
    RunModePara_PathFollowing route;
    // The odd values show that an empty route returns false without writing to the point.
    Vector3 point{7.0f, 7.0f, 7.0f};
    EXPECT_FALSE(route.GetCurrentNode(point));
    EXPECT_EQ(point, Vector3(7.0f, 7.0f, 7.0f));
    route.SetPath({{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    route.SetNextNode();
    // With two nodes the first call moves the index from 0 to 1 and this one leaves it there, so
    // the last node stays current.
    route.SetNextNode();
    ASSERT_TRUE(route.GetCurrentNode(point));
    EXPECT_EQ(point, Vector3(2.0f, 0.0f, 0.0f));
    // The copy owns its nodes and index: emptying the original leaves it with two nodes at index
    // 1.
    const RunModePara_PathFollowing copy = route;
    route.SetPath({});
    EXPECT_EQ(copy.pathList.size(), 2u);
    EXPECT_EQ(copy.currentNode, 1);
}

}  // namespace
