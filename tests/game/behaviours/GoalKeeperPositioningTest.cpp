// Where the keeper stands while play runs, and his footwork there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/behaviours/goalkeeper/CommonGoalKeeperMoveControl.h"
#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;
using Move = GK_CurrentMoveState;
namespace K = GoalKeeperStates;

class GoalKeeperPositioningTest : public KeeperTest {
protected:
    GoalKeeper& RedKeeper() { return *static_cast<GoalKeeper*>(Red().GetMembers()[0]); }
    Vector3& Destination(GoalKeeper& keeper) { return keeper.m_dMyPlayerBaseData.m_pStandPositionParameter.runDestination; }
    // One step of the keeper's state with the ball still at `at`; where he then means to stand.
    Vector3 StandFor(GoalKeeper& keeper, const Vector3& at) {
        BallAt(at);
        keeper.Update();
        return Destination(keeper);
    }
    static Vector3 SmallCircleCentre(bool rightHalf) {
        const Vector3 centre = K::KeeperGeometry::MiddleToGLCircleCenter;
        return rightHalf ? centre : Vector3{centre.x, centre.y, -centre.z};
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& at) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << at;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << at;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << at;
    }
};

// Red defends the right half and has the ball: its keeper is in AttackLeft.
TEST_F(GoalKeeperPositioningTest, WhileHisSideHasTheBallHeGuardsOnHisCircles) {
    GoalKeeper& keeper = RedKeeper();
    ASSERT_EQ(keeper.GetFSM()->GetCurrentState(), K::AttackLeft::GetInstance());
    keeper.Body()->SetToDestation({0, 0, 51.55745f});
    ExpectNear(StandFor(keeper, {0, 0, 10}), {0, 0, 51.55745f}, "out of his third: home");
    ExpectNear(StandFor(keeper, {34, 0, 45}), {3.419443f, 0, 52.18645f}, "wide: the small circle's clamp");
    ExpectNear(StandFor(keeper, {-34, 0, 45}), {-3.419443f, 0, 52.18645f}, "the other side");
    const Vector3 guard = StandFor(keeper, {30, 0, 30});
    EXPECT_NEAR(guard.x, 2.5f, 0.1f);
    EXPECT_NEAR(Vector3::Distance(guard, SmallCircleCentre(true)), K::KeeperGeometry::MiddleToGLradius, 1e-3f);
    ExpectNear(StandFor(keeper, {9, 0, 52}), {3.1729f, 0, 52.1773f}, "in his goal area: the big circle's clamp");
    // Inside the big circle there is no guard point: he keeps his point.
    Destination(keeper) = {1, 0, 50};
    ExpectNear(StandFor(keeper, {0, 0, 52.3f}), {1, 0, 50}, "inside the circle");
}

// A team-mate in the area covers the attacker; the keeper entered at home, so he does not press.
TEST_F(GoalKeeperPositioningTest, DefendingAndCoveredHeGuardsClampedOnEitherCircle) {
    Blue().GetMembers()[5]->Body()->SetToDestation({-8, 0, -51});
    ExpectNear(StandFor(Keeper(), {-9, 0, -52}), {-3.419443f, 0, -52.18645f}, "goal area, big circle clamped");
    const Vector3 guard = StandFor(Keeper(), {-5, 0, -30});
    EXPECT_NEAR(Vector3::Distance(guard, SmallCircleCentre(false)), K::KeeperGeometry::MiddleToGLradius, 1e-3f);
    EXPECT_FALSE(Record().GoalKeeperPress);
}

// Without an opposing controller the cover is tested around the ball, in both halves.
TEST_F(GoalKeeperPositioningTest, WithoutAControllerTheCoverIsTestedAroundTheBall) {
    pitch->SetControlTeam(team_color::blue, Blue().GetMembers()[9]);
    Blue().LostControl();
    ClearThePitch();
    GoalKeeper& keeper = RedKeeper();
    keeper.Body()->SetToDestation({0, 0, 51.55745f});
    keeper.HandleMessage(Telegram(0.0f, 0, keeper.ID(), MessageType::Msg_Defending));
    ASSERT_EQ(keeper.GetFSM()->GetCurrentState(), K::DefendRight::GetInstance());
    MyPlayerBase& mate = *Red().GetMembers()[5];
    mate.Body()->SetToDestation({3, 0, 25});
    StandFor(keeper, {0, 0.1f, 25});
    EXPECT_FALSE(keeper.m_dMyPlayerBaseData.GoalKeeperPress);
    mate.Body()->SetToDestation({3, 0, -20});
    StandFor(keeper, {0, 0.1f, 25});
    EXPECT_TRUE(keeper.m_dMyPlayerBaseData.GoalKeeperPress);
}

// Entered outside his goal area he presses, covered or not, until the ball leaves his third.
TEST_F(GoalKeeperPositioningTest, EnteredOutsideHisGoalAreaHePressesUntilTheBallLeavesHisThird) {
    Blue().GetMembers()[5]->Body()->SetToDestation({-8, 0, -40});
    Keeper().Body()->SetToDestation({0, 0, -44});
    Tell(MessageType::Msg_Defending);
    EXPECT_TRUE(Record().GoalKeeperPress);
    const Vector3 pressing = StandFor(Keeper(), {0, 0.1f, -20});
    EXPECT_TRUE(Record().GoalKeeperPress);
    // Out along the axis from the small circle's guard point, in the long-ball zone by its depth.
    EXPECT_NEAR(pressing.x, 0.0f, 1e-4f);
    EXPECT_LT(pressing.z, -39.0f);
    EXPECT_GT(pressing.z, -51.5f);
    ExpectNear(StandFor(Keeper(), {0, 0.1f, -10}), kHome, "out of his third");
    EXPECT_FALSE(Record().GoalKeeperPress);
    StandFor(Keeper(), {0, 0.1f, -20});
    EXPECT_FALSE(Record().GoalKeeperPress);
}

// A pressing keeper whose small-circle point lies on the ball has no way toward it: he keeps his
// point (no NaN).
TEST_F(GoalKeeperPositioningTest, APressingKeeperOnTheBallsGuardPointKeepsHisPoint) {
    Blue().GetMembers()[5]->Body()->SetToDestation({1, 0, -51.4f});
    Keeper().Body()->SetToDestation({0, 0, -45});
    Tell(MessageType::Msg_Defending);
    ASSERT_TRUE(Record().GoalKeeperPress);
    const Vector3 ball{0, 0.1f, -52};
    Record().intersectionSmall = ball.Flat();
    Destination(Keeper()) = {1, 0, -48};
    const Vector3 point = StandFor(Keeper(), ball);
    ExpectNear(point, {1, 0, -48}, "kept");
    EXPECT_TRUE(std::isfinite(Keeper().Body()->GetVelocity().x));
}

// The footwork from standing, for a keeper at (0, 0, -40) facing +z with the ball ahead.
TEST_F(GoalKeeperPositioningTest, FootworkStepsByTheTurnToThePointAndRunsFromTwoAndAHalfMetres) {
    Tell(MessageType::Msg_HasOffside);
    Keeper().HostSharedState(CommonGoalKeeperMoveControl::GetInstance());
    BallAt({0, 0.1f, 0});
    const float r3 = std::sqrt(3.0f);
    struct Case {
        Vector3 offset;
        Move move;
        float speed;
        const char* why;
    };
    const Case cases[] = {
        {{r3, 0, 1}, Move::MoveForward, CommonGoalKeeperMoveControl::forwardSpeed, "exactly 60 to the right"},
        {{-r3, 0, 1}, Move::MoveForward, CommonGoalKeeperMoveControl::forwardSpeed, "exactly 60 to the left"},
        {{1.8f, 0, 1}, Move::MoveRight, CommonGoalKeeperMoveControl::leftRightSpeed, "beyond 60 to the right"},
        {{-1.8f, 0, 1}, Move::MoveLeft, CommonGoalKeeperMoveControl::leftRightSpeed, "beyond 60 to the left"},
        {{r3, 0, -1}, Move::MoveRight, CommonGoalKeeperMoveControl::leftRightSpeed, "exactly 120 to the right"},
        {{-r3, 0, -1}, Move::MoveLeft, CommonGoalKeeperMoveControl::leftRightSpeed, "exactly 120 to the left"},
        {{1.6f, 0, -1}, Move::MoveBack, CommonGoalKeeperMoveControl::backSpeed, "beyond 120"},
        {{0, 0, -2}, Move::MoveBack, CommonGoalKeeperMoveControl::backSpeed, "behind him"},
    };
    const Vector3 at{0, 0, -40};
    for (const Case& c : cases) {
        Keeper().Body()->SetToDestation(at);
        Keeper().Body()->SetRotation(0.0f);
        Keeper().Body()->SetVelocity(Vector3::zero());
        Record().GK_CurrentState = Move::Idle;
        Destination(Keeper()) = at + c.offset;
        Keeper().UpdateSharedState();
        EXPECT_EQ(Record().GK_CurrentState, c.move) << c.why;
        EXPECT_EQ(Keeper().Body()->GetVelocity(), Vector3::zero()) << c.why << ": the step starts next step";
        Keeper().UpdateSharedState();
        EXPECT_NEAR(Keeper().Body()->GetVelocity().Magnitude(), c.speed, 1e-4f) << c.why;
    }

    // Exactly 0.1 m² away is there.
    const float near = std::sqrt(0.1f);
    ASSERT_EQ(near * near, 0.1f);
    Keeper().Body()->SetToDestation({0, 0, 0});
    Destination(Keeper()) = {0, 0, near};
    Keeper().Body()->SetVelocity({1, 0, 0});
    Record().GK_CurrentState = Move::MoveForward;
    Keeper().UpdateSharedState();
    EXPECT_EQ(Record().GK_CurrentState, Move::Idle);
    Keeper().UpdateSharedState();
    EXPECT_EQ(Keeper().Body()->GetVelocity(), Vector3::zero());

    // 2.5 m away he steps first and runs from the next step; farther he runs at once.
    Keeper().Body()->SetToDestation(at);
    Record().GK_CurrentState = Move::Idle;
    Destination(Keeper()) = at + Vector3{2.5f, 0, 0};
    Keeper().UpdateSharedState();
    EXPECT_EQ(Record().GK_CurrentState, Move::MoveRight);
    Keeper().UpdateSharedState();
    EXPECT_EQ(Record().GK_CurrentState, Move::Run);
    EXPECT_NEAR(Keeper().Body()->GetVelocity().x, Keeper().Capacity().MaxSpeedRun, 1e-4f);
    Record().GK_CurrentState = Move::Idle;
    Destination(Keeper()) = at + Vector3{2.6f, 0, 0};
    Keeper().UpdateSharedState();
    EXPECT_EQ(Record().GK_CurrentState, Move::Run);
}

}  // namespace
