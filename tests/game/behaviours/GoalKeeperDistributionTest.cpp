// The keeper with the ball: the run-out and long kick after a catch, and the computer's goal kick,
// each with its timings, its receiver and its report that the restart is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/behaviours/goalkeeper/GoalKeeperBody.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationPara.h"
#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;
namespace K = GoalKeeperStates;

class GoalKeeperDistributionTest : public KeeperTest {
protected:
    // Blue's keeper holds the ball standing at `at`, as after a catch.
    void CaughtAt(const Vector3& at) {
        Keeper().Body()->SetToDestation(at);
        GoalKeeperBody::HoldTheBall(Keeper());
        Blue().SetGoalKeeperControlBall();
        pitch->GoalKeeperGetTheBall(team_color::blue, &Keeper());
        Keeper().GetFSM()->ChangeState(K::GK_HungBallRunAndThrowBall::GetInstance());
    }
    long IndexOf(const MyPlayerBase* member) {
        const std::vector<MyPlayerBase*>& members = Blue().GetMembers();
        return std::find(members.begin(), members.end(), member) - members.begin();
    }
    long MemberCount() { return static_cast<long>(Blue().GetMembers().size()); }
    // The logic time the keeper leaves `state`, moved on by the phase telegrams that answer his
    // report; -1 when he stays beyond `seconds`.
    float LeaveTime(State<GoalKeeper>* state, float seconds) {
        return RunUntil([&] { return KeeperState() != state; }, seconds) ? MatchState::Current().clock.LogicTime : -1.0f;
    }
};

// From his home point he runs out to z -45; standing beyond it already, 0.2 m farther. He runs at
// 3 m/s, kicks 0.5 s after stopping to one of the last four members, and reports the restart taken
// 1.133333 s after the kick.
TEST_F(GoalKeeperDistributionTest, AfterACatchHeRunsOutAndKicksLongToOneOfTheLastFour) {
    struct Case {
        Vector3 from;
        float runOutZ;
    };
    for (const Case& c : {Case{kHome, -45.0f}, Case{{4, 0, -40}, -39.8f}}) {
        const std::string at = "from z " + std::to_string(c.from.z);
        CaughtAt(c.from);
        events.clear();
        const float caught = MatchState::Current().clock.LogicTime;
        loop->RunFrame();
        const Vector3 velocity = Keeper().Body()->GetVelocity();
        EXPECT_NEAR(velocity.Magnitude(), K::GK_HungBallRunAndThrowBall::RunOutSpeed, 1e-3f) << at;
        EXPECT_NEAR(velocity.x, 0.0f, 1e-3f) << at;
        EXPECT_GT(velocity.z, 0.0f) << at;
        EXPECT_FALSE(Ball().Owner().IsActiveInHierarchy()) << at;

        ASSERT_TRUE(RunUntil([this] { return LastEvent("keeper_kick") != nullptr; }, 4.0f)) << at;
        const KeptEvent kick = *LastEvent("keeper_kick");
        EXPECT_EQ(kick.Text("side"), "blue");
        EXPECT_EQ(kick.Text("after"), "catch");
        const float run = (c.runOutZ - c.from.z) / K::GK_HungBallRunAndThrowBall::RunOutSpeed;
        EXPECT_NEAR(kick.logicTime - caught, run + AnimationPara::GK_ThrowBallKickReachTime, 3 * kStep) << at;
        EXPECT_NEAR(Keeper().Pos().z, c.runOutZ, 0.25f) << at;
        EXPECT_NEAR(Keeper().Pos().x, c.from.x, 1e-3f) << at;
        EXPECT_TRUE(Ball().Owner().IsActiveInHierarchy()) << at;
        EXPECT_GT(Ball().GetVelocity().SqrMagnitude(), 1.0f) << at;
        EXPECT_FALSE(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall) << at;
        const MyPlayerBase* receiver = Record().receiver;
        ASSERT_NE(receiver, nullptr) << at;
        EXPECT_GE(IndexOf(receiver), MemberCount() - 4) << at;

        const float reported = LeaveTime(K::GK_HungBallRunAndThrowBall::GetInstance(), 3.0f);
        EXPECT_NEAR(reported - kick.logicTime, AnimationPara::GK_ThrowBallKickAfterTime, 2 * kStep) << at;
        EXPECT_EQ(Blue().GetReceiver(), receiver) << at;
    }
}

// The computer's taker puts the ball on the spot of the side it went out, waits 1 s, runs up for
// 1.266667 s and kicks to one of the last three members; 0.5 s later he reports the restart taken. The other keeper keeps moving as he was.
TEST_F(GoalKeeperDistributionTest, TheComputersKeeperTakesHisGoalKick) {
    GoalKeeper& other = *static_cast<GoalKeeper*>(Red().GetMembers()[0]);
    other.Body()->SetCurrentRunMode(run_mode::Seek, {0, 0, 40});
    other.HandleMessage(Telegram(0.0f, 0, other.ID(), MessageType::Msg_GameGoalReserve));
    EXPECT_EQ(other.Body()->GetCurrentRunMode(), run_mode::Seek);

    struct Case {
        float outX;
        Vector3 spot;
        Vector3 start;
    };
    const Case cases[] = {
        {-3, GameRegion::goalServeBallPosLeftTop, GameRegion::goalServePlayerLeftTop_StartPos},
        {3, GameRegion::goalServeBallPosLeftDown, GameRegion::goalServePlayerLeftDown_StartPos},
    };
    for (const Case& c : cases) {
        const std::string at = "out at x " + std::to_string(c.outX);
        PutKeeperHome();
        Record().isServer = true;
        MatchState::Current().ball.m_vOutPos = {c.outX, 0, -53};
        events.clear();
        Tell(MessageType::Msg_GameGoalReserve);
        const float start = MatchState::Current().clock.LogicTime;
        EXPECT_EQ(Ball().GetPosition(), c.spot) << at;
        EXPECT_EQ(Keeper().Pos(), c.start) << at;
        EXPECT_TRUE(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall) << at;

        ASSERT_TRUE(RunUntil([this] { return LastEvent("keeper_kick") != nullptr; }, 4.0f)) << at;
        const KeptEvent kick = *LastEvent("keeper_kick");
        EXPECT_EQ(kick.Text("after"), "goal_kick");
        EXPECT_NEAR(kick.logicTime - start, K::GameGoalReserve::WaitBeforeRunUp + AnimationPara::GoalBallReachTime,
                    3 * kStep)
            << at;
        // The run-up brings him to the ball.
        EXPECT_LT(Vector3::Distance(Keeper().Pos().Flat(), c.spot.Flat()), 1.0f) << at;
        const MyPlayerBase* receiver = Record().receiver;
        ASSERT_NE(receiver, nullptr) << at;
        EXPECT_GE(IndexOf(receiver), MemberCount() - 3) << at;
        EXPECT_FALSE(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall) << at;

        // The report moves him on.
        const float reported = LeaveTime(K::GameGoalReserve::GetInstance(), 2.0f);
        EXPECT_NEAR(reported - kick.logicTime, AnimationPara::GoalBallOverTime, 2 * kStep) << at;
        EXPECT_EQ(Blue().GetReceiver(), receiver) << at;
        Record().isServer = false;
    }
}

// The blue side is the user's.
class UsersKeeperDistributionTest : public GoalKeeperDistributionTest {
protected:
    UsersKeeperDistributionTest() { SoccerPitch::ComputerDrivesBothSides = false; }
};

// The user cuts his run-out short with A or B and the kick follows at once; his goal kick is the
// user's to take, so the keeper never takes it himself.
TEST_F(UsersKeeperDistributionTest, TheUserCutsTheRunOutShortAndTakesHisOwnGoalKick) {
    ASSERT_FALSE(Blue().IsComputerDriven());
    for (const MessageType click : {MessageType::Msg_ClickedA, MessageType::Msg_ClickedB}) {
        const std::string at = "click " + std::to_string(static_cast<int>(click));
        CaughtAt(kHome);
        events.clear();
        RunFrames(5);
        ASSERT_EQ(Record().currentThrowBallState, ThrowBallStates::RunToDestination) << at;
        EXPECT_FALSE(Tell(click)) << at;
        const float clicked = MatchState::Current().clock.LogicTime;
        ASSERT_TRUE(RunUntil([this] { return LastEvent("keeper_kick") != nullptr; }, 2.0f)) << at;
        EXPECT_NEAR(LastEvent("keeper_kick")->logicTime - clicked, AnimationPara::GK_ThrowBallKickReachTime, 3 * kStep)
            << at;
        EXPECT_LT(Keeper().Pos().z, -49.0f) << at;
    }

    PutKeeperHome();
    BallAt({0, 0.1f, -30});
    Record().isServer = true;
    MatchState::Current().ball.m_vOutPos = {-3, 0, -53};
    events.clear();
    Tell(MessageType::Msg_GameGoalReserve);
    EXPECT_TRUE(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall);
    EXPECT_EQ(Ball().GetPosition(), Vector3(0, 0.1f, -30));
    EXPECT_FALSE(RunUntil([this] { return LastEvent("keeper_kick") != nullptr; }, 3.0f));
    Record().isServer = false;
}

}  // namespace
