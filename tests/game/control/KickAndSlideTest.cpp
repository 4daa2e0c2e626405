// The user's pass, shot and slide: the kick clip's kinds and times, the pass's strength and
// hand-over, the shot's speed and end, and the slide's outcomes, each with its line among the
// match's events.
#include <cmath>
#include <string>

#include "game/behaviours/common/TimedKickClip.h"
#include "game/control/states/ControlKickClip.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/control/ControlSceneFixture.h"

namespace {

using engine::Vector3;
using namespace MyControlPlayerStates;

TEST(KickClipTable, KindTurnAndTimesFollowTheTurnAndThePassSpeed) {
    struct Case {
        float turn;
        bool slowPass;
        ShootType kind;
        float clipTurn;
        float contact;
        float end;
    };
    for (const Case c : {Case{45.0f, false, ShootType::IdleShootFront, 45.0f, 0.3148f, 0.7222f},
                         Case{120.0f, false, ShootType::IdleShootBack, -240.0f, 0.3148f, 0.7222f},
                         Case{-100.0f, true, ShootType::IdleShootBack, -100.0f, 0.3148f, 0.7222f},
                         Case{45.0f, true, ShootType::PassFrontSlowSpeed, 45.0f, 0.2333f, 0.5667f}}) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(TimedKickClip::KindOf(c.turn, 0.0f, c.slowPass), c.kind);
        EXPECT_FLOAT_EQ(TimedKickClip::ClipTurn(c.turn), c.clipTurn);
        const KickClip clip = TimedKickClip::ClipOf(c.kind);
        EXPECT_NEAR(clip.reachKickTime, c.contact, 1e-4f);
        EXPECT_NEAR(std::min(clip.sumTime, clip.finishTime), c.end, 1e-4f);
        // Only the back kicks turn; the short pass turns until the contact.
        EXPECT_EQ(std::isinf(clip.turnBeginTime), c.kind == ShootType::IdleShootFront);
    }
    EXPECT_EQ(TimedKickClip::KindOf(45.0f, 3.0f, false), ShootType::RunShootFront);
    EXPECT_EQ(TimedKickClip::KindOf(170.0f, 3.0f, true), ShootType::RunShootBack);
}

class KickTest : public ControlSceneTest {
protected:
    // Member 9 at the origin facing up the pitch with the ball still at his feet, dribbling.
    Player& Dribbling() {
        HoldBallAt(*pitch, {0.0f, 0.1f, 0.3f * Forward().z});
        Player& body = Take(9, {0.0f, 0.0f, 0.0f}, Forward().z > 0.0f ? 0.0f : 180.0f, RunWithBall::GetInstance());
        Blue().SetControllingPlayer(Member(9));
        return body;
    }
    MyControlePlayerData& Record() { return User().m_dMyControlePlayerData; }
    void ClickA(float held) {
        MatchState::Current().inputPool.isButtonAClicked = true;
        MatchState::Current().inputPool.ButtonAClickedTime = held;
    }
    // Steps until the ball is kicked (it leaves the hold) or `limit` steps, giving the time taken.
    float StepUntilKicked(int limit = 100) {
        float time = 0.0f;
        for (int i = 0; i < limit && pitch->Ball()->GetVelocity().SqrMagnitude() < 1e-4f; ++i) {
            pitch->Ball()->Body()->SetUseGravity(false);
            Step();
            time += kStep;
        }
        return time;
    }
};

TEST_F(KickTest, AHeldLongPassesAtFullStrengthAndHandsControlToTheReceiverAtTheContact) {
    for (const float held : {1.4f, 2.5f, 0.05f}) {
        SCOPED_TRACE(held);
        Player& kicker = Dribbling();
        ClickA(held);
        Decide();
        ASSERT_TRUE(InState(ReadyToPass::GetInstance()));
        EXPECT_FLOAT_EQ(MatchState::Current().controlPlayer.progress, std::min(held / 1.4f, 1.0f));
        const float contact = StepUntilKicked();
        EXPECT_LT(contact, 0.4f);
        const Vector3 ball = pitch->Ball()->GetVelocity();
        EXPECT_GE(Vector3(ball.x, 0.0f, ball.z).Magnitude(), 5.0f - 1e-3f);
        // Control went on with the ball (to a mate, or with nobody after it to the kicker).
        MyPlayerBase* controller = Blue().GetControllingPlayer();
        ASSERT_NE(controller, nullptr);
        if (controller->Body() != &kicker) {
            EXPECT_EQ(User().ControlledPlayer(), controller->Body());
            EXPECT_TRUE(InState(RunToReceiveBall::GetInstance()));
        }
    }
}

// The pass's event line carries the same flag; the receiver's control of the ball is its reception.
TEST_F(KickTest, APassToAReceiverStandingOffsideIsRecordedForHimButNeverInTheTutorial) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "match");
        events.clear();
        const float ahead = Forward().z;
        for (MyPlayerBase* red : Red().GetMembers()) red->Body()->SetPosition({red->Pos().x, 0.0f, 10.0f * ahead});
        for (int i = 0; i < 9; ++i) Member(i)->Body()->SetPosition({Member(i)->Pos().x, 0.0f, -30.0f * ahead});
        Member(10)->Body()->SetPosition({0.0f, 0.0f, 30.0f * ahead});
        pitch->m_dSoccerPitchData.m_dFoulParameter.hasOffside = false;
        Dribbling();
        MatchState::Current().pitch.pitchCurrentState = tutorial ? pitch_state::GameTutorial : pitch_state::GamePlaying;
        pitch->m_dSoccerPitchData.pitchEntity->m_dSoccerPitchEntityData.currentGameTutorialSubStates =
            GameTutorialSubStates::StepFive_WaitingTouchPassButton;
        ClickA(1.4f);
        Decide();
        StepUntilKicked();
        EXPECT_EQ(User().ControlledPlayer(), Member(10)->Body());
        EXPECT_EQ(pitch->m_dSoccerPitchData.m_dFoulParameter.hasOffside, !tutorial);
        // Not yet given: the receiver reports it once he has the ball.
        EXPECT_NE(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameOffside);
        const std::vector<MatchEvent> passes = EventsOf("pass");
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_EQ(FieldOf<std::string>(passes[0], "side"), "blue");
        EXPECT_EQ(FieldOf<int>(passes[0], "passer"), IdOf(Member(9)));
        EXPECT_EQ(FieldOf<int>(passes[0], "receiver"), IdOf(Member(10)));
        EXPECT_EQ(FieldOf<int>(passes[0], "offside"), tutorial ? 0 : 1);
        EXPECT_TRUE(EventsOf("pass_received").empty());
        HoldBallAt(*pitch, Member(10)->Pos() + Vector3{0.0f, 0.1f, 0.3f * ahead});
        User().SetControlPlayer(Member(10)->Body(), RunWithBall::GetInstance());
        const std::vector<MatchEvent> received = EventsOf("pass_received");
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(FieldOf<int>(received[0], "player"), IdOf(Member(10)));
        // Only the awaited pass is received: keeping the ball writes nothing more.
        User().SetControlPlayer(Member(9)->Body(), RunWithBall::GetInstance());
        EXPECT_EQ(EventsOf("pass_received").size(), 1u);
    }
}

TEST_F(KickTest, AShotLeavesAtTheShootersPowerAndEndsWithoutTheBallAfterTheClip) {
    Player& shooter = Dribbling();
    MatchState::Current().inputPool.isButtonBClicked = true;
    Decide();
    ASSERT_TRUE(InState(ReadyToShoot::GetInstance()));
    const float contact = StepUntilKicked();
    EXPECT_NEAR(contact, 0.32f, 0.05f);
    const Vector3 ball = pitch->Ball()->GetVelocity();
    const float power = Member(9)->m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPower;
    EXPECT_NEAR(Vector3(ball.x, 0.0f, ball.z).Magnitude(), (power * 0.6f + 0.4f) * 34.0f, 0.5f);
    EXPECT_GT(ball.z * Forward().z, 0.0f);
    float more = 0.0f;
    while (InState(ReadyToShoot::GetInstance()) && more < 2.0f) {
        Step();
        more += kStep;
    }
    EXPECT_NEAR(contact + more, 0.7222f, 0.05f);
    EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
    EXPECT_EQ(User().ControlledPlayer(), &shooter);
    // One shot line, aimed where the ball's course meets the end of the pitch it is shot at.
    const std::vector<MatchEvent> shots = EventsOf("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(FieldOf<int>(shots[0], "shooter"), IdOf(Member(9)));
    const Vector3 aim = FieldOf<Vector3>(shots[0], "aim");
    const float end = GameRegion::pitchRightTop.z * Forward().z;
    EXPECT_FLOAT_EQ(aim.z, end);
    EXPECT_NEAR(aim.x, (end - 0.3f * Forward().z) * ball.x / ball.z, 0.05f);
    EXPECT_GE(aim.y, 0.0f);
    EXPECT_EQ(FieldOf<int>(shots[0], "on_target"), std::fabs(aim.x) <= GameRegion::goalXEdge && aim.y <= GameRegion::goalYEdge ? 1 : 0);
}

// The aim of a kicked shot: where the ball's course leaves the pitch, at its flight's height there.
TEST_F(KickTest, AKickedShotIsAimedWhereItsCourseLeavesThePitchAtItsFlightsHeight) {
    struct Case {
        std::string name;
        Vector3 velocity;  // toward the goal blue attacks when z > 0
        float aimX;
        bool onTarget;
    };
    const float ahead = Forward().z;
    const float end = GameRegion::pitchRightTop.z * ahead;
    const Vector3 from{1.0f, 0.1f, end - 16.0f * ahead};
    for (const Case& c : {Case{"low at the mouth", {0.0f, 2.0f, 25.0f}, 1.0f, true},
                          Case{"beside the post", {3.0f, 2.0f, 16.0f}, 4.0f, false},
                          Case{"over the bar", {0.0f, 12.0f, 25.0f}, 1.0f, false},
                          Case{"toward the side line", {25.0f, 0.0f, 5.0f}, GameRegion::pitchRightTop.x, false}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        SoccerBall& ball = *pitch->Ball();
        ball.SetPosition(from);
        ball.Kick({c.velocity.x, c.velocity.y, c.velocity.z * ahead});
        ControlKickClip::ReportTheShot(*Member(9), ball);
        const std::vector<MatchEvent> shots = EventsOf("shot");
        ASSERT_EQ(shots.size(), 1u);
        const Vector3 aim = FieldOf<Vector3>(shots[0], "aim");
        EXPECT_NEAR(aim.x, c.aimX, 1e-3f);
        EXPECT_EQ(FieldOf<int>(shots[0], "on_target"), c.onTarget ? 1 : 0);
    }
    // A roll that stops short is aimed on the ground of the goal line.
    events.clear();
    pitch->Ball()->SetPosition(from);
    pitch->Ball()->Kick({0.0f, 0.0f, 3.0f * ahead});
    ControlKickClip::ReportTheShot(*Member(9), *pitch->Ball());
    ASSERT_EQ(EventsOf("shot").size(), 1u);
    const Vector3 aim = FieldOf<Vector3>(EventsOf("shot")[0], "aim");
    EXPECT_FLOAT_EQ(aim.z, end);
    EXPECT_FLOAT_EQ(aim.y, 0.0f);
}

class SlideTest : public KickTest {
protected:
    // Member 5 slides from the origin facing +z from a standstill.
    Player& Slide() {
        Player& body = Take(5, {0.0f, 0.0f, 0.0f}, 0.0f, RunWithoutBall::GetInstance());
        MatchState::Current().inputPool.isButtonBClicked = true;
        Decide();
        return body;
    }
    // Steps the slide to its end: to its resolution, or to the foul it reports (in a match the
    // pitch's foul state then takes the user's control away before his next step).
    void SlideToTheEnd() {
        for (int i = 0; i < 100 && InState(SlidingBall::GetInstance()) && MatchState::Current().pitch.pitchCurrentState != pitch_state::GameFouled; ++i)
            Step();
    }
    void Carrier(const Vector3& at) {
        MyPlayerBase* red = Red().GetMembers()[8];
        red->Body()->SetPosition(at);
        Red().SetControllingPlayer(red);
    }
    // The slide wrote one tackle line, by member 5, with this outcome.
    void ExpectOneSlide(const std::string& outcome) {
        const std::vector<MatchEvent> tackles = EventsOf("tackle");
        ASSERT_EQ(tackles.size(), 1u);
        EXPECT_EQ(FieldOf<int>(tackles[0], "tackler"), IdOf(Member(5)));
        EXPECT_EQ(FieldOf<std::string>(tackles[0], "kind"), "slide");
        EXPECT_EQ(FieldOf<std::string>(tackles[0], "outcome"), outcome);
    }
};

TEST_F(SlideTest, WhatTheSlideReachesFirstDecidesTheOutcome) {
    struct Case {
        std::string name;
        bool carrier;
        float angle;  // from the carrier to the ball, off the slide
        Vector3 ball;
        SlidingBallStates outcome;
    };
    const float far = 30.0f;
    for (const Case& c : {Case{"carrier at 0", true, 0.0f, {}, SlidingBallStates::FirstTouchPlayer_RedCard},
                          Case{"carrier at 20", true, 20.0f, {}, SlidingBallStates::FirstTouchPlayer_YellowCard},
                          Case{"carrier at 60", true, 60.0f, {}, SlidingBallStates::FirstTouchPlayer_NoCard},
                          Case{"ball only", false, 0.0f, {0.0f, 0.1f, 2.0f}, SlidingBallStates::TouchNothing},
                          Case{"ball high", false, 0.0f, {0.0f, 1.6f, 2.0f}, SlidingBallStates::TouchNothing},
                          Case{"nothing", false, 0.0f, {far, 0.1f, far}, SlidingBallStates::TouchNothing}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        pitch->ChangePitchState(pitch_state::GamePlaying);
        pitch->m_dSoccerPitchData.m_dFoulParameter = GameFoulPara(false, nullptr, false);
        Red().LostControl();
        const Vector3 carrierAt{0.0f, 0.0f, 2.0f};
        if (c.carrier) {
            Carrier(carrierAt);
            const float a = c.angle * MathCal::DegToRad;
            HoldBallAt(*pitch, carrierAt + Vector3{std::sin(a) * 1.5f, 0.1f, std::cos(a) * 1.5f});
        } else {
            HoldBallAt(*pitch, c.ball);
        }
        Player& body = Slide();
        ASSERT_TRUE(InState(SlidingBall::GetInstance()));
        // From a standstill at 10 m/s, less one step of the slowing down.
        EXPECT_NEAR(body.GetVelocity().Magnitude(), SlidingBall::MinSpeed * (1.0f - kStep / 0.6444f), 1e-2f);
        SlideToTheEnd();
        EXPECT_EQ(Record().currentSlidingBallStates, c.outcome);
        const bool foul = c.carrier;
        EXPECT_EQ(pitch->m_dSoccerPitchData.m_dFoulParameter.hasFouled, foul);
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState == pitch_state::GameFouled, foul);
        if (c.name == "ball only") {
            EXPECT_NEAR(pitch->Ball()->GetVelocity().Magnitude(), SlidingBall::BallSpeed, 0.1f);
        }
        if (c.name == "ball high") {
            EXPECT_LT(pitch->Ball()->GetVelocity().Magnitude(), 1e-3f);
        }
        if (!foul) {
            EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
        }
        ExpectOneSlide(foul ? "foul" : "nothing");
        User().SetControlPlayer(body.m_player->Body(), RunWithoutBall::GetInstance());
    }
}

TEST_F(SlideTest, ASlideReachingTheBallOfACarrierWinsItForTheUser) {
    Carrier({3.0f, 0.0f, 3.0f});
    HoldBallAt(*pitch, {0.0f, 0.1f, 1.5f});
    Slide();
    SlideToTheEnd();
    EXPECT_EQ(Record().currentSlidingBallStates, SlidingBallStates::FirstTouchBall);
    EXPECT_EQ(Red().GetControllingPlayer(), nullptr);
    EXPECT_TRUE(InState(RunWithBall::GetInstance()));
    ExpectOneSlide("won");
}

TEST_F(SlideTest, AInTheDownPhaseSwitchesFootballerAtTheRiseWhenNothingWasReached) {
    HoldBallAt(*pitch, {30.0f, 0.1f, 30.0f});
    Player& slider = Slide();
    ClickA(0.0f);
    Step();
    float time = kStep;
    while (User().ControlledPlayer() == &slider && time < 2.0f) {
        Step();
        time += kStep;
    }
    EXPECT_NEAR(time, 0.6444f + kStep, 2.0f * kStep);
    EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
    ExpectOneSlide("nothing");
}

}  // namespace
