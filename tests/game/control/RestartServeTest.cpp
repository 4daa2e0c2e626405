// The user's kick-offs and throw-ins: when they are taken, where the ball goes and who gets
// control, the thrower's aim, and where the user may stand while red takes them.
#include <cmath>
#include <string>

#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "tests/game/control/ControlSceneFixture.h"

namespace {

using engine::Vector3;
using namespace MyControlPlayerStates;

// Checks the limits as a plain function, with no scene. The left touchline allows facings from 20
// to 160 degrees and the right one from 200 to 340.
TEST(ThrowInAim, TheStickTurnsTheThrowerWithinHisTouchlinesFacings) {
    struct Case {
        float stick;
        bool leftLine;
        float facing;
    };
    for (const Case c : {Case{270.0f, true, 20.0f}, Case{0.0f, true, 20.0f}, Case{360.0f, true, 20.0f}, Case{200.0f, true, 160.0f},
                         Case{90.0f, true, 90.0f}, Case{0.0f, false, 340.0f}, Case{350.0f, false, 340.0f},
                         Case{90.0f, false, 200.0f}, Case{120.0f, false, 200.0f}, Case{270.0f, false, 270.0f}}) {
        SCOPED_TRACE(std::to_string(c.stick) + (c.leftLine ? " left" : " right"));
        EXPECT_FLOAT_EQ(GameEdgeServe::ThrowInFacing(c.stick, c.leftLine), c.facing);
    }
}

using RestartTest = ControlSceneTest;

TEST_F(RestartTest, TheKickOffGoesByItselfAfterASecondOrAtOnceOnAAndHandsControlToTheReceiver) {
    for (const bool pressA : {false, true}) {
        SCOPED_TRACE(pressA ? "A" : "untouched");
        HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
        Blue().SetReceiver(Member(8));
        // He stands 0.3 m to the +x side of the ball and faces 270 degrees, which is -x, so the
        // kick is expected along -x.
        Take(9, {0.3f, 0.0f, 0.0f}, 270.0f, GameMiddleServe::GetInstance());
        if (pressA) MatchState::Current().inputPool.isButtonAClicked = true;
        const float contact = StepUntilKicked(3.0f);
        // The clip reaches the ball 0.2333 s after it starts, and the kick comes in the next step.
        EXPECT_NEAR(contact, (pressA ? 0.0f : 1.0f) + 0.2333f + kStep, 2.0f * kStep);
        EXPECT_NEAR(BallVelocity().x, -4.0f, 1e-3f);
        EXPECT_NEAR(BallVelocity().z, 0.0f, 1e-3f);
        // A second press changes nothing; the hand-over comes 0.2333 s after the kick.
        MatchState::Current().inputPool.isButtonAClicked = true;
        // The cast drops any fraction of a step, so one more is added to make sure that at least
        // 0.24 s pass, just beyond the hand-over.
        Step(static_cast<int>(0.24f / kStep) + 1);
        EXPECT_EQ(User().ControlledPlayer(), Member(8)->Body());
        EXPECT_TRUE(InState(RunToReceiveBall::GetInstance()));
        EXPECT_EQ(Blue().GetControllingPlayer(), Member(8));
    }
}

// Places him by hand where he may not be and lets one decision bring him back.
TEST_F(RestartTest, WhileRedKicksOffTheUserKeepsOutOfTheCircleAndInHisHalf) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    Player& body = Take(9, {0.0f, 0.0f, -20.0f}, 0.0f, GameMiddleWaitingKickOff::GetInstance());
    const bool left = Blue().m_dSoccerTeamData.m_pTeamRegion == team_region::left;
    // The sign of z in blue's own half. Multiplying a z by it gives a positive number on his side,
    // whichever end blue defends.
    const float ownSide = left ? -1.0f : 1.0f;
    struct Case {
        std::string name;
        Vector3 at;
    };
    // The first place is about 2.24 m from the centre, inside the 9.15 m circle. The second is 5 m
    // into red's half but clear of the circle, and the third is beyond both the side and the end
    // limits. The four checks run for every place, so curing one breach must not cause another.
    for (const Case& c : {Case{"in the circle", {1.0f, 0.0f, 2.0f * ownSide}}, Case{"over the line", {20.0f, 0.0f, -5.0f * ownSide}},
                          Case{"off the pitch", {40.0f, 0.0f, 60.0f * ownSide}}}) {
        SCOPED_TRACE(c.name);
        body.SetPosition(c.at);
        Decide();
        const Vector3 at = body.Pos();
        EXPECT_GE(std::hypot(at.x, at.z), 9.15f - 1e-3f);
        EXPECT_GE(at.z * ownSide, -1e-4f);
        EXPECT_LE(std::fabs(at.x), 34.06583f + 1e-4f);
        EXPECT_LE(std::fabs(at.z), 52.55745f + 1e-4f);
    }
}

TEST_F(RestartTest, TheThrowInWaitsForAOrBAndAButtonAfterTheReleaseChangesNothing) {
    const Vector3 line{-34.2f, 0.0f, 10.0f};
    HoldBallAt(*pitch, line + Vector3{0.0f, 0.1f, 0.0f});
    Take(3, line, 90.0f, GameEdgeServe::GetInstance());
    Member(6)->Body()->SetPosition({-28.0f, 0.0f, 12.0f});
    // A minute without a button: unlike the kick-off, the throw-in has no time after which it goes
    // by itself.
    for (int second = 0; second < 60; ++second) Step(static_cast<int>(1.0f / kStep));
    EXPECT_FALSE(Kicked());
    EXPECT_TRUE(InState(GameEdgeServe::GetInstance()));

    MatchState::Current().inputPool.isButtonAClicked = true;
    const float release = StepUntilKicked(2.0f);
    EXPECT_NEAR(release, 0.3f + kStep, 2.0f * kStep);
    // Kept from just after the release, to be compared once B has been pressed with another mate
    // closer.
    MyPlayerBase* receiver = Blue().GetReceiver();
    ASSERT_NE(receiver, nullptr);
    // Toward the pitch and the receiver chosen before the release.
    EXPECT_GT(BallVelocity().x, 0.0f);
    // Another mate now nearer: B after the release does not send control to him.
    Member(7)->Body()->SetPosition(line + Vector3{1.5f, 0.0f, 0.0f});
    MatchState::Current().inputPool.isButtonBClicked = true;
    // The ball is advanced by its velocity before each step. The limit of 200 steps keeps a
    // hand-over that does not come from hanging the test; the checks below then fail.
    for (int i = 0; i < 200 && InState(GameEdgeServe::GetInstance()); ++i) {
        pitch->Ball()->SetPosition(pitch->Ball()->GetPosition() + BallVelocity() * kStep);
        Step();
    }
    EXPECT_EQ(Blue().GetReceiver(), receiver);
    EXPECT_EQ(User().ControlledPlayer(), receiver->Body());
    EXPECT_TRUE(InState(RunToReceiveBall::GetInstance()));
}

TEST_F(RestartTest, AFreeKickGoesAfterSixSecondsTowardTheNearestMateAndBPassesWithTheLastStrengthOfA) {
    for (const bool pressB : {false, true}) {
        SCOPED_TRACE(pressB ? "B" : "untouched");
        const Vector3 spot{0.0f, 0.1f, -5.0f * Forward().z};
        HoldBallAt(*pitch, spot);
        // Puts the mates in a row at least 20 m from the spot. It has to come before the placing
        // of members 4 and 9, since the loop moves them as well.
        for (int i = 1; i < 11; ++i) Member(i)->Body()->SetPosition({-20.0f + 3.0f * static_cast<float>(i), 0.0f, 25.0f});
        Member(0)->Body()->SetPosition({0.0f, 0.0f, -45.0f * Forward().z});
        MyPlayerBase* nearest = Member(4);
        // 8 m from the ball along +x, so clearly the nearest. The -0.1 takes off the ball's height
        // and leaves his feet on the ground.
        nearest->Body()->SetPosition(spot + Vector3{8.0f, -0.1f, 0.0f});
        // Set to a recognisable value so the check after the kick can tell that neither the timed
        // kick nor B's has changed the stored strength.
        MatchState::Current().controlPlayer.progress = 0.75f;
        Take(9, spot, 0.0f, GameIndirectFreeKick::GetInstance());
        Decide();
        // Behind the ball facing the nearest mate.
        EXPECT_NEAR(User().ControlledPlayer()->Pos().x, spot.x - 0.7f, 1e-3f);
        EXPECT_NEAR(User().ControlledPlayer()->Angle(), 90.0f, 0.5f);
        if (pressB) MatchState::Current().inputPool.isButtonBClicked = true;
        const float kick = StepUntilKicked(8.0f);
        // Untouched, the kick is due at 6 + 0.3148 = 6.3148 s; with B the 6 s wait falls away and
        // just the clip's 0.3148 s remain.
        EXPECT_NEAR(kick, (pressB ? 0.0f : 6.0f) + 0.3148f, 0.15f);
        EXPECT_FLOAT_EQ(MatchState::Current().controlPlayer.progress, 0.75f);
        EXPECT_GT(BallVelocity().x, 0.0f);
        for (int i = 0; i < 100 && InState(GameIndirectFreeKick::GetInstance()); ++i) Step();
        EXPECT_EQ(User().ControlledPlayer(), nearest->Body());
        EXPECT_TRUE(InState(RunToReceiveBall::GetInstance()));
    }
}

}  // namespace
