// The user's footballer with the ball: the dribble touch by touch, the turn clips, stopping a
// rolling ball, handing a runaway ball to a nearer mate, the robbed footballer, and receiving.
#include <cmath>
#include <string>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "tests/game/control/ControlSceneFixture.h"

namespace {

using engine::Vector3;
using namespace MyControlPlayerStates;

// The screen angle whose world angle is `world` (world = 270 + screen).
float ScreenAngleFor(float world) { return std::fmod(world + 90.0f + 360.0f, 360.0f); }

// Shared start for the dribbling tests. The receiving and robbed cases set their own ball and
// state instead.
class WithBallTest : public ControlSceneTest {
protected:
    // He stands at the origin facing +z with the ball still at his feet, dribbling.
    Player& Dribbling() {
        HoldBallAt(*pitch, {0.0f, 0.1f, 0.15f});
        Player& body = Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunWithBall::GetInstance());
        // Tells the team as well as the user's controller who has the ball, so the two agree from
        // the start.
        Blue().SetControllingPlayer(Member(9));
        return body;
    }
    // A reference to the controller's live record, so tests can both read a state's progress and
    // put it at a chosen stage.
    MyControlePlayerData& Record() { return User().m_dMyControlePlayerData; }
};

// Pins the turn to the boundary between 70 and 71 degrees on both sides, and shows that the angle
// is not enough without a firm stick.
TEST_F(WithBallTest, SeventyDegreesOffTheFacingTouchesSeventyOneTurnsOnlyWithAFirmStick) {
    struct Case {
        float offFacing;
        float reach;
        bool turns;
    };
    for (const Case c : {Case{70.0f, 0.1f, false}, Case{-70.0f, 0.1f, false}, Case{71.0f, 0.1f, true},
                         Case{-71.0f, 0.1f, true}, Case{71.0f, 0.02f, false}}) {
        SCOPED_TRACE(std::to_string(c.offFacing) + " reach " + std::to_string(c.reach));
        Player& body = Dribbling();
        // The case's angle is a world angle and the stick wants a screen angle: 70 becomes 160,
        // and 270 + 160 = 430 is 70 again.
        PushStick(ScreenAngleFor(c.offFacing), c.reach);
        Decide();
        EXPECT_EQ(InState(DribbleToTurn::GetInstance()), c.turns);
        if (c.turns) continue;
        const Vector3 kick = pitch->Ball()->GetVelocity();
        EXPECT_GE(kick.Magnitude(), 3.0f - 1e-3f);
        // A firm stick steers the touch; a light one keeps it along his facing.
        const float along = c.reach > 0.05f ? c.offFacing : 0.0f;
        EXPECT_NEAR(kick.x / kick.Magnitude(), std::sin(along * MathCal::DegToRad), 1e-3f);
        // Brings a negative angle into the 0 to 360 range of the body's angle: -70 is compared as
        // 290.
        EXPECT_NEAR(body.Angle(), std::fmod(along + 360.0f, 360.0f), 1.0f);
        // Lets go of the stick before the next case sets the footballer up again, so this push
        // does not carry over.
        ReleaseStick();
        Step();
    }
}

// Follows a turn clip step by step from the decision to the return to dribbling, checking the ball
// at the contact.
TEST_F(WithBallTest, TurnsChooseTheirSideBackTurnsGoTheNegativeWayAndPlayTheBallOnAtTheContact) {
    struct Case {
        float offFacing;
        TurnType side;
        float ballSpeed;
    };
    // 100 degrees to either side is a side turn; 150 to either side is a back turn, which plays
    // the ball on faster, at 4 m/s instead of 3.5.
    for (const Case c : {Case{100.0f, TurnType::turnRight, 3.5f}, Case{-100.0f, TurnType::turnLeft, 3.5f},
                         Case{150.0f, TurnType::turnBack, 4.0f}, Case{-150.0f, TurnType::turnBack, 4.0f}}) {
        SCOPED_TRACE(c.offFacing);
        Dribbling();
        PushStick(ScreenAngleFor(c.offFacing));
        Decide();
        ASSERT_TRUE(InState(DribbleToTurn::GetInstance()));
        float fastestStep = 0.0f;
        bool kicked = false;
        for (int i = 0; i < 200 && InState(DribbleToTurn::GetInstance()); ++i) {
            Step();
            fastestStep = std::max(fastestStep, Record().moveSpeed.Magnitude());
            // The flag stays of interest for one step: the local keeps the ball's speed and
            // direction from being checked again after it has been put back below.
            if (Record().hasKickBall && !kicked) {
                kicked = true;
                const Vector3 ball = pitch->Ball()->GetVelocity();
                EXPECT_NEAR(ball.Magnitude(), c.ballSpeed, 1e-3f);
                EXPECT_NEAR(ball.x / ball.Magnitude(), std::sin(Record().desAngle * MathCal::DegToRad), 1e-3f);
                // Puts the ball back at his feet after the kick has been measured, so it does not
                // roll away while the clip plays out.
                HoldBallAt(*pitch, User().ControlledPlayer()->Pos() + Vector3{0.0f, 0.1f, 0.0f});
            }
        }
        EXPECT_EQ(Record().turnType, c.side);
        EXPECT_TRUE(kicked);
        EXPECT_LE(fastestStep, 2.0f + 1e-4f);
        // Even the +150 case must go the negative way, which is 210 degrees round instead of 150.
        if (c.side == TurnType::turnBack) {
            EXPECT_LT(Record().turnAngle, 0.0f) << "back turns turn the negative way";
        }
        EXPECT_TRUE(InState(RunWithBall::GetInstance()));
        ReleaseStick();
        Step();
    }
}

// First a ball at rest, which must leave him idle in the same state, then one rolling at 1 m/s,
// which must bring in the stopping clip.
TEST_F(WithBallTest, ReleasingTheStickStopsARollingBallAndLeavesAStillOneAlone) {
    Player& body = Dribbling();
    Step();
    EXPECT_TRUE(InState(RunWithBall::GetInstance()));
    EXPECT_EQ(body.GetCurrentRunMode(), run_mode::Idle);

    pitch->Ball()->SetVelocity({0.0f, 0.0f, 1.0f});
    Step();
    ASSERT_TRUE(InState(DribbleStopBall::GetInstance()));
    for (int i = 0; i < 100 && InState(DribbleStopBall::GetInstance()); ++i) Step();
    EXPECT_TRUE(InState(RunWithBall::GetInstance()));
    EXPECT_EQ(pitch->Ball()->GetVelocity(), Vector3::zero());
    // The clip must leave him on the ground, with no height gained from it.
    EXPECT_FLOAT_EQ(body.Pos().y, 0.0f);
}

TEST_F(WithBallTest, ABallMoreThanTenMetresAwayGoesToANearerMateWithinASecond) {
    Dribbling();
    Player& mate = *Member(8)->Body();
    // 15 m ahead of him, past the ten metre limit, with the mate about 1.4 m from it.
    HoldBallAt(*pitch, {0.0f, 0.1f, 15.0f});
    mate.SetPosition({1.0f, 0.0f, 14.0f});
    // The players and the ball were moved by hand, so the nearest one has to be worked out again
    // before it is asked for.
    Blue().CalculateClosestPlayerToBall();
    MyPlayerBase* nearest = Blue().GetPlayerCloestToBall();
    // If he were still the nearest himself, the checks below could pass without any hand-over.
    ASSERT_NE(nearest, Member(9));
    // Nothing may change in the first 49 steps and the change must be there after 51, which fixes
    // the hand-over to a two-step window.
    Step(49);
    EXPECT_EQ(User().ControlledPlayer(), Member(9)->Body());
    Step(2);
    EXPECT_EQ(User().ControlledPlayer(), nearest->Body());
    EXPECT_EQ(Blue().GetControllingPlayer(), nearest);
    EXPECT_TRUE(InState(RunWithBall::GetInstance()));
}

TEST_F(WithBallTest, RobbedRunningHeFallsAtSevenMetresASecondStandingHeWaitsHalfASecond) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 5.0f});
    MyPlayerBase* tackler = Red().GetMembers()[9];
    struct Case {
        float speed;
        float tacklerAway;
        bool falls;
    };
    // The fall needs both conditions: running at 4 m/s with the tackler 1 m away he goes down, but
    // standing still, or with the tackler 3 m away, he does not.
    for (const Case c : {Case{4.0f, 1.0f, true}, Case{0.0f, 1.0f, false}, Case{4.0f, 3.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.tacklerAway));
        Player& body = Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunWithoutBall::GetInstance());
        // Set after he has been taken and before the robbed state is entered and decided, so his
        // running speed is in place for that choice.
        body.SetVelocity({0.0f, 0.0f, c.speed});
        tackler->Body()->SetPosition({c.tacklerAway, 0.0f, 0.0f});
        Red().SetControllingPlayer(tackler);
        User().GetFSM()->ChangeState(BeStealed::GetInstance());
        Decide();
        EXPECT_EQ(Record().currentBeStealedState == BeStealState::PlayAnimationBeStealed, c.falls);
        if (c.falls) {
            // He entered at 4 m/s, so the fall itself throws him forward at about 7, and the steps
            // after it must slow him down.
            EXPECT_GE(body.GetVelocity().z, 7.0f - 0.2f);
            const float start = body.GetVelocity().Magnitude();
            Step(5);
            EXPECT_LT(body.GetVelocity().Magnitude(), start);
        } else {
            // The decision and 24 steps leave him waiting; three more must end the wait, which
            // places its end close to half a second.
            Step(24);
            EXPECT_TRUE(InState(BeStealed::GetInstance()));
            Step(3);
            EXPECT_TRUE(InState(RunWithoutBall::GetInstance())) << "after 0.5 s";
        }
        // Plays out the fall. In the standing cases the state has already been left and the loop
        // does nothing.
        for (int i = 0; i < 200 && InState(BeStealed::GetInstance()); ++i) Step();
        EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
        // Buttons are ignored while he is robbed.
        EXPECT_FALSE(BeStealed::GetInstance()->OnMessage(&User(), Telegram(0.0f, 0, User().ID(), MessageType::Msg_ClickedA)));
    }
}

TEST_F(WithBallTest, AReceiverWhoseSideLosesTheBallRunsWithoutItAndAnOffsideIsReportedOnControl) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 10.0f});
    Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunToReceiveBall::GetInstance());
    // Nothing here names him the controlling player by hand: taking him in the receiving state has
    // already done so.
    EXPECT_EQ(Blue().GetControllingPlayer(), Member(9));
    Blue().LostControl();
    Step();
    EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));

    // With the ball under control, the offside recorded by the pass is reported.
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.3f});
    User().SetControlPlayer(Member(9)->Body(), RunToReceiveBall::GetInstance());
    // Stands for what a pass would have recorded, so no pass has to be played.
    pitch->m_dSoccerPitchData.m_dFoulParameter.hasOffside = true;
    // Together with the clip below, puts the receive at its last stage, so a single step completes
    // it. Both are written after the state is entered, so that entering cannot overwrite them.
    Record().currentReceiveState = ReceiveBallStates::FinishReceive;
    Record().useWitchAnimation = UseWitchAnimation::LowStopBall;
    Step();
    EXPECT_TRUE(InState(RunWithBall::GetInstance()));
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameOffside);
}

// Tries one height for each clip and one above them. The limits lie somewhere between neighbouring
// heights and are not pinned here.
TEST_F(WithBallTest, TheReceiverChoosesHisStoppingClipByTheBallsHeightAtHim) {
    struct Case {
        float height;
        UseWitchAnimation clip;  // Null: too high, he runs on
    };
    for (const Case c : {Case{0.2f, UseWitchAnimation::LowStopBall}, Case{1.0f, UseWitchAnimation::HighStopBall},
                         Case{1.6f, UseWitchAnimation::ChestStopBall}, Case{2.2f, UseWitchAnimation::Null}}) {
        SCOPED_TRACE(c.height);
        HoldBallAt(*pitch, {0.0f, c.height, 0.2f});
        Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunToReceiveBall::GetInstance());
        // Sent toward him from 0.2 m in front, so it is the arriving ball's height that is judged.
        pitch->Ball()->SetVelocity({0.0f, 0.0f, -4.0f});
        Record().useWitchAnimation = UseWitchAnimation::Null;
        Record().currentReceiveState = ReceiveBallStates::StopBall;
        // Starts the stopping stage from its beginning, with the clip cleared above, so the choice
        // seen below was made by this one decision.
        Record().currentStopBallState = ReceiveBallStopBallStates::Init;
        Decide();
        EXPECT_EQ(Record().useWitchAnimation, c.clip);
        // Without a clip he must leave the stopping stage; with one he stays in it and waits for
        // the ball.
        if (c.clip == UseWitchAnimation::Null) {
            EXPECT_NE(Record().currentReceiveState, ReceiveBallStates::StopBall);
        } else {
            EXPECT_EQ(Record().currentStopBallState, ReceiveBallStopBallStates::Wait);
        }
    }
}

}  // namespace
