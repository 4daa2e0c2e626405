// The penalty swipe: its reading into aim, height and curl, the shot from the spot, and the
// input state that records the trail, by touch and by remote.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Screen.h"
#include "game/control/input/PenaltySwipe.h"
#include "game/control/input/InputTouch.h"
#include "game/match/pitch/MatchState.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/VectorCal.h"
#include "tests/game/control/ControlSceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class SwipeReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Screen::dpi = 100.0f;
    }
    void TearDown() override { engine::Screen::dpi = 160.0f; }

    // A straight swipe of `inches` at `degrees` from screen-up (clockwise), over `seconds`.
    static PenaltySwipe::Reading Swipe(float degrees, float inches, float seconds, bool towardPlusZ = true) {
        const float a = degrees * 0.017453292f;
        const float length = inches * 100.0f;
        const Vector2 first{640.0f, 200.0f};
        const Vector2 mid{first.x + std::sin(a) * length * 0.5f, first.y + std::cos(a) * length * 0.5f};
        const Vector2 last{first.x + std::sin(a) * length, first.y + std::cos(a) * length};
        return PenaltySwipe::Read({first, mid, last}, {0.0f, seconds * 0.5f, seconds}, towardPlusZ);
    }
};

TEST_F(SwipeReadingTest, TheSwipesAngleAimsAcrossTheGoalMouthAndDownwardSwipesFold) {
    struct Case {
        float degrees;
        float aimX;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{39.0f, 3.686f}, Case{50.0f, 4.48694f}, Case{90.0f, 3.106f},
                         Case{-50.0f, -4.48694f}, Case{180.0f, 0.0f}, Case{140.0f, 3.686f * std::sin(40.0f * 0.017453292f) / std::sin(39.0f * 0.017453292f)},
                         Case{-141.0f, -3.686f}}) {
        SCOPED_TRACE(c.degrees);
        const PenaltySwipe::Reading reading = Swipe(c.degrees, 2.0f, 1.0f);
        EXPECT_TRUE(reading.aimed);
        EXPECT_NEAR(reading.aim.x, c.aimX, 2e-3f);
        EXPECT_FLOAT_EQ(reading.aim.z, PenaltySwipe::GoalLineZ);
        // Straight swipes do not bend.
        EXPECT_NEAR(reading.curl, 0.0f, 1e-2f);
    }
    // Toward -z the screen's sides are the other way round.
    EXPECT_NEAR(Swipe(-39.0f, 2.0f, 1.0f, false).aim.x, 3.686f, 2e-3f);
    EXPECT_FLOAT_EQ(Swipe(-39.0f, 2.0f, 1.0f, false).aim.z, -PenaltySwipe::GoalLineZ);
}

TEST_F(SwipeReadingTest, TheSwipesSpeedSetsTheHeightAndTooFastGoesOverTheBar) {
    struct Case {
        std::string name;
        float inches;
        float seconds;
        bool over;
        float height;
    };
    for (const Case& c : {Case{"4 in/s", 2.0f, 0.5f, false, 1.1704f}, Case{"slow", 0.2f, 100.0f, false, 0.1f},
                          Case{"8 in/s", 4.0f, 0.5f, true, 0.0f}, Case{"very fast", 4.0f, 0.1f, true, 0.0f},
                          Case{"no time", 2.0f, 0.0f, true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        const PenaltySwipe::Reading reading = Swipe(0.0f, c.inches, c.seconds);
        EXPECT_EQ(reading.overTheBar, c.over);
        if (!c.over) {
            EXPECT_NEAR(reading.aim.y, c.height, 1e-3f);
        }
    }
    // A trail with no times at all is also read as too fast.
    EXPECT_TRUE(PenaltySwipe::Read({{0.0f, 0.0f}, {0.0f, 300.0f}}, {}, true).overTheBar);
}

TEST_F(SwipeReadingTest, AShortChordOrAnEmptyTrailAimsAtTheGoalMouthsCentre) {
    const std::vector<std::vector<Vector2>> trails{{}, {{10.0f, 10.0f}}, {{10.0f, 10.0f}, {10.0f, 19.9f}}};
    for (const std::vector<Vector2>& trail : trails) {
        const PenaltySwipe::Reading reading = PenaltySwipe::Read(trail, std::vector<float>(trail.size(), 0.5f), true);
        EXPECT_FALSE(reading.aimed);
        EXPECT_FALSE(reading.overTheBar);
        EXPECT_EQ(reading.aim, (Vector3{0.0f, 1.2203735f, PenaltySwipe::GoalLineZ}));
    }
    // A screen that reports no density reads at 235.3703 dots per inch.
    engine::Screen::dpi = 0.0f;
    EXPECT_FALSE(PenaltySwipe::Read({{0.0f, 0.0f}, {0.0f, 23.5f}}, {0.0f, 1.0f}, true).aimed);
    EXPECT_TRUE(PenaltySwipe::Read({{0.0f, 0.0f}, {0.0f, 23.6f}}, {0.0f, 1.0f}, true).aimed);
}

TEST_F(SwipeReadingTest, ABentSwipeCurlsByItsBendTowardTheSideOfItsFarthestPoint) {
    // Up the screen, bowing 0.5 inch to the right, then to the left.
    const PenaltySwipe::Reading right = PenaltySwipe::Read({{600.0f, 100.0f}, {650.0f, 200.0f}, {600.0f, 300.0f}}, {0.0f, 0.2f, 0.4f}, true);
    EXPECT_NEAR(right.curl, 0.5f * 4000.0f, 1.0f);
    EXPECT_EQ(right.curlSide, MagenvlisiType::MT_right);
    const PenaltySwipe::Reading left = PenaltySwipe::Read({{600.0f, 100.0f}, {550.0f, 200.0f}, {600.0f, 300.0f}}, {0.0f, 0.2f, 0.4f}, true);
    EXPECT_NEAR(left.curl, 0.5f * 4000.0f, 1.0f);
    EXPECT_EQ(left.curlSide, MagenvlisiType::MT_left);
}

class PenaltyInputTest : public ControlSceneTest {
protected:
    void SetUp() override {
        ControlSceneTest::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Screen::dpi = 100.0f;
        MatchState::Current().pitch.updateTime = 0.04f;
    }
    void TearDown() override {
        InputTouch::touchCount = 0;
        engine::Screen::dpi = 160.0f;
        ControlSceneTest::TearDown();
    }
    // One rendered frame with the finger in `phase` at `at` (pixels).
    void Frame(engine::TouchPhase phase, Vector2 at) {
        InputTouch::touchCount = 1;
        InputTouch::touchPhase1 = phase;
        InputTouch::touchPosition1 = {at.x, at.y, 0.0f};
        input().GetFSM()->Update();
    }
    InputEntityData& Trail() { return input().m_dInputEntityData; }
};

TEST_F(PenaltyInputTest, TheSwipeIsSampledFromItsBeginningToItsEndAndATouchFromBeforeIsIgnored) {
    using engine::TouchPhase;
    // A finger already down when the state begins.
    Frame(TouchPhase::Began, {100.0f, 100.0f});
    input().ChangeStatesFSM(InputEntityStates::PenaltyState::GetInstance());
    Frame(TouchPhase::Moved, {120.0f, 150.0f});
    Frame(TouchPhase::Ended, {140.0f, 200.0f});
    EXPECT_TRUE(Trail().theTrailTouchList.empty());
    EXPECT_FALSE(MatchState::Current().inputPool.hasTouched);

    Frame(TouchPhase::Began, {600.0f, 100.0f});
    Frame(TouchPhase::Moved, {600.0f, 150.0f});
    Frame(TouchPhase::Moved, {600.0f, 200.0f});
    EXPECT_FALSE(MatchState::Current().inputPool.hasTouched);
    Frame(TouchPhase::Ended, {600.0f, 300.0f});
    EXPECT_TRUE(MatchState::Current().inputPool.hasTouched);
    // Every moved frame after the first is sampled: the clock grows by a logic step per frame.
    ASSERT_EQ(Trail().theTrailTouchList.size(), 4u);
    EXPECT_EQ(Trail().theTrailTimeList, (std::vector<float>{0.0f, 0.04f, 0.08f, 0.12f}));
    // The finished touch goes on being seen as ended: nothing more is recorded.
    Frame(TouchPhase::Ended, {600.0f, 300.0f});
    EXPECT_EQ(Trail().theTrailTouchList.size(), 4u);
}

TEST_F(PenaltyInputTest, TheShotLeavesTheServeTeamsSpotTowardTheSideSwipedAndTooFastGoesOverTheBar) {
    for (const bool blueServes : {true, false}) {
        SCOPED_TRACE(blueServes ? "blue" : "red");
        SoccerTeam& serving = blueServes ? Blue() : Red();
        pitch->m_dSoccerPitchData.m_pServeTeam = &serving;
        const bool towardPlusZ = serving.m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        const float goalZ = towardPlusZ ? PenaltySwipe::GoalLineZ : -PenaltySwipe::GoalLineZ;
        HoldBallAt(*pitch, {5.0f, 0.1f, 5.0f});
        // Up and to the right at 2 inches a second.
        Trail().theTrailTouchList = {{600.0f, 100.0f}, {700.0f, 200.0f}, {741.0f, 241.0f}};
        Trail().theTrailTimeList = {0.0f, 0.5f, 1.0f};
        const Vector3 spot = PenaltySwipe::Spot(towardPlusZ);
        const Vector3 shot = input().AnylistTheTouch(25.0f);
        EXPECT_EQ(SoccerBall::Pos(), spot);
        EXPECT_NEAR(std::hypot(shot.x, shot.z), 25.0f, 0.05f);
        // Right on the screen is +x toward +z, -x toward -z.
        EXPECT_GT(shot.x * (towardPlusZ ? 1.0f : -1.0f), 0.0f);
        EXPECT_GT(shot.z * (goalZ - spot.z), 0.0f);

        // Too fast: over the bar, the drawn height between 2.69 and 2.8 m at the line.
        Trail().theTrailTimeList = {0.0f, 0.01f, 0.02f};
        const Vector3 over = input().AnylistTheTouch(25.0f);
        const float flight = std::fabs(goalZ - spot.z) / std::fabs(over.z);
        const float heightAtLine = spot.y + over.y * flight - 0.5f * 9.81f * flight * flight;
        EXPECT_GT(heightAtLine, 2.4f);
    }
}

class PenaltyTakerTest : public PenaltyInputTest {
protected:
    // Member 9 behind the blue spot facing the goal, the swipe state entered.
    Player& Taker() {
        pitch->m_dSoccerPitchData.m_pServeTeam = &Blue();
        towardPlusZ = Blue().m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        spot = PenaltySwipe::Spot(towardPlusZ);
        HoldBallAt(*pitch, spot);
        const float ahead = towardPlusZ ? 1.0f : -1.0f;
        input().ChangeStatesFSM(InputEntityStates::PenaltyState::GetInstance());
        return Take(9, spot - Vector3{0.0f, spot.y, 0.4f * ahead}, towardPlusZ ? 0.0f : 180.0f,
                    MyControlPlayerStates::GamePenalties::GetInstance());
    }
    bool towardPlusZ = true;
    Vector3 spot;
};

TEST_F(PenaltyTakerTest, ASwipedKickLeavesTowardTheSideSwipedEvenAfterAPause) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Taker();
        // Up and to one side, at 2 inches a second; then a pause before the taker is stepped.
        Trail().theTrailTouchList = {{640.0f, 100.0f}, {640.0f + side * 141.0f, 241.0f}};
        Trail().theTrailTimeList = {0.0f, 1.0f};
        MatchState::Current().inputPool.hasTouched = true;
        const float kick = StepUntilKicked(5.0f);
        EXPECT_NEAR(kick, 0.3148f, 2.0f * kStep);
        const Vector3 shot = pitch->Ball()->GetVelocity();
        const float screenRight = towardPlusZ ? 1.0f : -1.0f;
        EXPECT_GT(shot.x * side * screenRight, 0.0f);
        EXPECT_GT(shot.z * (towardPlusZ ? 1.0f : -1.0f), 0.0f);
        Step(static_cast<int>(0.5f / kStep));
        EXPECT_TRUE(InState(MyControlPlayerStates::RunWithoutBall::GetInstance()));
    }
}

TEST_F(PenaltyTakerTest, WithoutASwipeTheKickComesAtFourSecondsAndTheShootOutKeepsTheTaker) {
    Player& taker = Taker();
    MatchState::Current().pitch.pitchCurrentState = pitch_state::GamePenaltyShootout;
    const float kick = StepUntilKicked(6.0f);
    EXPECT_NEAR(kick, 4.0f + 0.3148f, 2.0f * kStep);
    // An empty trail aims at the middle of the goal: one shot on target among the match's events.
    EXPECT_NEAR(pitch->Ball()->GetVelocity().x, 0.0f, 1e-3f);
    const std::vector<MatchEvent> shots = EventsOf("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(FieldOf<int>(shots[0], "shooter"), IdOf(taker.m_player));
    EXPECT_NEAR(FieldOf<Vector3>(shots[0], "aim").x, 0.0f, 1e-3f);
    EXPECT_EQ(FieldOf<int>(shots[0], "on_target"), 1);
    Step(static_cast<int>(1.0f / kStep));
    EXPECT_TRUE(InState(MyControlPlayerStates::GamePenalties::GetInstance()));
    EXPECT_EQ(User().ControlledPlayer(), &taker);
}

// The remote: the stick held and A, a frame at a time.
class RemotePenaltyTest : public PenaltyTakerTest {
protected:
    void SetUp() override {
        PenaltyTakerTest::SetUp();
        AndroidZandorInteract::IsTVModeGame = true;
        InputJoystickPool::ClearInputPool();
    }
    void TearDown() override {
        AndroidZandorInteract::IsTVModeGame = false;
        InputJoystickPool::ClearInputPool();
        PenaltyTakerTest::TearDown();
    }
    // One rendered frame with the stick at `axes` (up positive) and A pressed or not, then a
    // logic step.
    void RemoteFrame(Vector2 axes, bool pressA) {
        InputJoystickPool::AxisJoystickHorizontalAndVertical = axes;
        InputJoystickPool::ButtonJoystickAClicked = pressA;
        input().GetFSM()->Update();
        InputJoystickPool::LastAxisJoystickHorizontalAndVertical = axes;
        Step();
    }
};

TEST_F(RemotePenaltyTest, AShootsAtOnceAndTheStickSendsTheBallToEitherSideOfTheGoal) {
    float shotX[2] = {0.0f, 0.0f};
    for (const int i : {0, 1}) {
        const float up = i == 0 ? 1.0f : -1.0f;
        SCOPED_TRACE(up);
        Taker();
        RemoteFrame({0.0f, up}, false);
        RemoteFrame({0.0f, up}, false);
        EXPECT_FALSE(Kicked());
        RemoteFrame({0.0f, up}, true);
        const float kick = kStep + StepUntilKicked(2.0f);
        EXPECT_NEAR(kick, 0.3148f, 3.0f * kStep);
        const Vector3 shot = BallVelocity();
        EXPECT_GT(shot.z * (towardPlusZ ? 1.0f : -1.0f), 0.0f);
        shotX[i] = shot.x;
        Step(static_cast<int>(0.5f / kStep));
    }
    EXPECT_LT(shotX[0] * shotX[1], 0.0f);
}

TEST_F(RemotePenaltyTest, WhileRedShootsTheStickFarToASidePicksTheKeepersSide) {
    pitch->m_dSoccerPitchData.m_pServeTeam = &Red();
    input().ChangeStatesFSM(InputEntityStates::PenaltyState::GetInstance());
    Take(0, {0.0f, 0.0f, 0.0f}, 0.0f, MyControlPlayerStates::GamePenaltiesWaiting::GetInstance());
    struct Case {
        float axis;
        bool picks;
        float pixel;
    };
    for (const Case c : {Case{-0.9f, true, 320.0f}, Case{0.5f, false, 0.0f}, Case{-0.7f, false, 0.0f}, Case{0.9f, true, 960.0f}}) {
        SCOPED_TRACE(c.axis);
        Trail().theTrailTouchList.clear();
        MatchState::Current().inputPool.hasTouched = false;
        RemoteFrame({c.axis, 0.0f}, false);
        EXPECT_EQ(MatchState::Current().inputPool.hasTouched, c.picks);
        if (c.picks) {
            ASSERT_FALSE(Trail().theTrailTouchList.empty());
            EXPECT_FLOAT_EQ(Trail().theTrailTouchList.back().x, c.pixel);
        }
    }
}

}  // namespace
