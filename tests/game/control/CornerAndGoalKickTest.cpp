// The user's corners and goal kicks: taken by themselves after 7 s toward the mate the camera
// looks at, the goal-kick receiver following the camera, and the header: given up on a low cross,
// touching only a ball within a metre of the head, as recorded in a replay.
// Also the throw-in's receiver by the thrower's facing.
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/presentation/MainCamera.h"
#include "game/player/AnimationPara.h"
#include "tests/game/control/ControlSceneFixture.h"

namespace {

using engine::Vector3;
using namespace MyControlPlayerStates;

TEST(GoalKickReceivers, TheFormationSetsHowManyDefendersMayReceive) {
    struct Case {
        team_formation formation;
        int defenders;
    };
    for (const Case c : {Case{team_formation::m_d_532, 5}, Case{team_formation::m_d_541, 5}, Case{team_formation::m_d_3412, 3},
                         Case{team_formation::m_d_442_1, 4}}) {
        EXPECT_EQ(GameGoalServe::DefendersOf(c.formation), c.defenders) << static_cast<int>(c.formation);
    }
}

class ServeByCameraTest : public ControlSceneTest {
protected:
    void SetUp() override {
        ControlSceneTest::SetUp();
        Blue().SetIsServeTeam(true);
        // Everybody far from the restart unless a case puts him near.
        for (int i = 0; i < Blue().MemberCount(); ++i) Member(i)->Body()->SetPosition({30.0f, 0.0f, 2.0f * static_cast<float>(i)});
    }
    // The sign of z at the end the blue side attacks.
    float AttackEnd() { return Forward().z > 0.0f ? 1.0f : -1.0f; }
    // The camera 10 m behind the ball on the line from `target` through it, 4 m up.
    static void LookAt(const Vector3& target) {
        const Vector3 ball = SoccerBall::Pos();
        Vector3 at = ball + (ball - target).Flat().Normalized() * 10.0f;
        at.y = 4.0f;
        MainCamera::GetInstance()->GetTransform().SetPosition(at);
    }
    static float FlatAngle(const Vector3& a, const Vector3& b) { return Vector3::Angle(a.Flat(), b.Flat()); }
    MyControlePlayerData& Record() { return User().m_dMyControlePlayerData; }
};

TEST_F(ServeByCameraTest, AnUntouchedCornerIsCrossedAfterSevenSecondsToTheMateTheCameraLooksAtWhoIsHandedTheHeader) {
    ASSERT_NE(MainCamera::GetInstance(), nullptr);
    // The camera looking at the taker himself still crosses to a mate.
    for (const int target : {9, 10, 7}) {
        SCOPED_TRACE("member " + std::to_string(target));
        const bool atTheTaker = target == 7;
        const float end = AttackEnd();
        MatchState::Current().ball.m_vOutPos = {-34.5f, 0.0f, 52.6f * end};
        HoldBallAt(*pitch, MatchState::Current().ball.m_vOutPos);
        Member(9)->Body()->SetPosition({-8.0f, 0.0f, 44.0f * end});
        Member(10)->Body()->SetPosition({8.0f, 0.0f, 42.0f * end});
        Take(7, {0.0f, 0.0f, 0.0f}, 0.0f, GameCornerServe::GetInstance());
        // The taker stands at his start by the corner spot.
        EXPECT_LT(Vector3::Distance(Member(7)->Pos(), SoccerBall::Pos()), 5.0f);
        LookAt(Member(target)->Pos());
        const float kick = StepUntilKicked(12.0f);
        EXPECT_NEAR(kick, 7.0f + 1.0f + AnimationPara::CornerBallLReachTime, 3.0f * kStep);
        // To the mate the camera shows, never to the taker himself, and up into the air.
        MyPlayerBase* receiver = Blue().GetReceiver();
        ASSERT_NE(receiver, nullptr);
        EXPECT_NE(receiver, Member(7));
        if (!atTheTaker) {
            EXPECT_EQ(receiver, Member(target));
        }
        EXPECT_LT(FlatAngle(BallVelocity(), receiver->Pos() - SoccerBall::Pos()), 10.0f);
        EXPECT_GT(BallVelocity().y, 0.0f);
        for (int i = 0; i < 100 && InState(GameCornerServe::GetInstance()); ++i) Step();
        EXPECT_EQ(User().ControlledPlayer(), receiver->Body());
        EXPECT_TRUE(InState(CommonGameCornerServeReceiveBall::GetInstance()));
        EXPECT_EQ(Blue().GetControllingPlayer(), receiver);
    }
}

TEST_F(ServeByCameraTest, ACrossThatNeverComesDownThroughTheHeadsHeightIsGivenUp) {
    HoldBallAt(*pitch, {5.0f, 0.5f, 40.0f});
    pitch->Ball()->SetVelocity({-10.0f, 0.5f, 0.0f});
    Take(9, {0.0f, 0.0f, 40.0f}, 90.0f, CommonGameCornerServeReceiveBall::GetInstance());
    Decide();
    EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
}

class HeaderTest : public ServeByCameraTest {
protected:
    // Member 9 under a ball dropped from 6 m, which falls until his header clip starts and is
    // then held `aboveTheHead` metres over his head point. Whether the header touched it; either
    // way he runs on without the ball once the clip is over.
    bool Header(float aboveTheHead) {
        const Vector3 spot{-2.0f, 0.0f, 40.0f * AttackEnd()};
        HoldBallAt(*pitch, spot + Vector3{0.0f, 6.0f, 0.0f});
        Take(9, spot, 90.0f, CommonGameCornerServeReceiveBall::GetInstance());
        MyControlePlayerData& d = Record();
        Vector3 fall = Vector3::zero();
        for (int i = 0; i < 200 && d.currentCatchBallCommonStates != CatchBallCommonStates::playAnimaition; ++i) {
            fall.y -= 9.81f * kStep;
            pitch->Ball()->SetPosition(SoccerBall::Pos() + fall * kStep);
            pitch->Ball()->SetVelocity(fall);
            Step();
        }
        EXPECT_EQ(d.currentCatchBallCommonStates, CatchBallCommonStates::playAnimaition);
        pitch->Ball()->StopBall();
        const Player& body = *User().ControlledPlayer();
        const Vector3 head = d.HeadPoint != nullptr
                                 ? d.HeadPoint->GetTransform().Position()
                                 : body.Pos() + VectorCal::TurnVec3WithAngle(d.AniOffset, body.Angle(), 2);
        pitch->Ball()->SetPosition(head + Vector3{0.0f, aboveTheHead, 0.0f});
        for (int i = 0; i < 100 && d.currentCatchBallCommonStates == CatchBallCommonStates::playAnimaition; ++i) Step();
        const bool touched = Kicked();
        for (int i = 0; i < 100 && !InState(RunWithoutBall::GetInstance()); ++i) Step();
        EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
        EXPECT_NEAR(body.Pos().y, 0.0f, 1e-4f);
        return touched;
    }
};

TEST_F(HeaderTest, TheHeadTouchesOnlyABallWithinAMetreAndAReplayRepeatsTheLiveDecisions) {
    pitch->m_dMatchState.body = MatchState::BodyPart{};
    EXPECT_TRUE(Header(0.0f));
    EXPECT_FALSE(Header(1.2f));
    // In the replay the recorded decisions hold, wherever the ball is.
    MatchState::Current().pitchReplay.isPlayingBack = true;
    MatchState::Current().body.m_dBoolDataRelativeToBodyIndex = 0;
    EXPECT_TRUE(Header(1.2f));
    EXPECT_FALSE(Header(0.0f));
}

TEST_F(ServeByCameraTest, TheGoalKickReceiverFollowsTheCameraAndTheUntouchedKickGoesToHimAfterSevenSeconds) {
    const float own = -AttackEnd();
    MatchState::Current().ball.m_vOutPos = {-10.0f, 0.0f, 52.6f * own};
    HoldBallAt(*pitch, MatchState::Current().ball.m_vOutPos);
    Member(1)->Body()->SetPosition({-25.0f, 0.0f, 38.0f * own});
    Member(2)->Body()->SetPosition({25.0f, 0.0f, 38.0f * own});
    Take(0, {0.0f, 0.0f, 0.0f}, 0.0f, GameGoalServe::GetInstance());
    LookAt(Member(1)->Pos());
    Step(static_cast<int>(0.52f / kStep));
    EXPECT_EQ(Record().receiver, Member(1));

    // The camera turns to the other side: within 0.5 s the other defender is the receiver.
    LookAt(Member(2)->Pos());
    Step(static_cast<int>(0.52f / kStep));
    EXPECT_EQ(Record().receiver, Member(2));
    EXPECT_EQ(Record().beforeReceiver, Member(2));

    const float kick = StepUntilKicked(12.0f) + 2.0f * 0.52f;
    EXPECT_NEAR(kick, 7.0f + 1.0f + AnimationPara::GoalBallReachTime, 0.1f);
    EXPECT_LT(FlatAngle(BallVelocity(), Member(2)->Pos() - SoccerBall::Pos()), 10.0f);
    for (int i = 0; i < 100 && InState(GameGoalServe::GetInstance()); ++i) Step();
    EXPECT_EQ(User().ControlledPlayer(), Member(2)->Body());
    EXPECT_TRUE(InState(RunToReceiveBall::GetInstance()));
    EXPECT_EQ(Blue().GetReceiver(), Member(2));
}

TEST_F(ServeByCameraTest, TheThrowGoesToTheMateAlongTheFacingElseToTheNearestMate) {
    const Vector3 line{-34.2f, 0.0f, 0.0f};
    HoldBallAt(*pitch, line + Vector3{0.0f, 0.1f, 0.0f});
    // Facing into the pitch: member 6 straight ahead is chosen over member 5, nearer at his side.
    Member(5)->Body()->SetPosition(line + Vector3{0.0f, 0.0f, -6.0f});
    Member(6)->Body()->SetPosition({-20.0f, 0.0f, 0.0f});
    Take(3, line, 90.0f, GameEdgeServe::GetInstance());
    MatchState::Current().inputPool.isButtonAClicked = true;
    Step();
    EXPECT_EQ(Blue().GetReceiver(), Member(6));

    // Facing up the line with every mate more than 33 m away behind him: the nearest one.
    for (int i = 1; i < Blue().MemberCount(); ++i) {
        Member(i)->Body()->SetPosition({-33.0f, 0.0f, -40.0f - 2.0f * static_cast<float>(i)});
    }
    Member(5)->Body()->SetPosition({-33.0f, 0.0f, -37.0f});
    Take(3, line, 20.0f, GameEdgeServe::GetInstance());
    MatchState::Current().inputPool.isButtonAClicked = true;
    Step();
    EXPECT_EQ(Blue().GetReceiver(), Member(5));
    EXPECT_LT(BallVelocity().SqrMagnitude(), 1e-4f);
}

}  // namespace
