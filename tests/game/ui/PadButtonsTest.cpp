// The match pad's buttons A and B as the pad template makes them, stepped by the pad from the
// sampled touches, and what they leave in the input pool for the logic step.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenTexture.h"
#include "game/control/input/InputTouch.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/ui/framework/MyButtonForCalTime.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_DoubleTouch.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using P = TouchPhase;

// What one logic step would take from the pool: the flags set since the last one.
struct Reports {
    bool firstTouched = false;
    bool held = false;
    float heldFor = 0.0f;
    bool finished = false;
    bool clickedA = false;
    float clickedAfter = 0.0f;
    bool clickedB = false;
};

void ClearPool() {
    MatchState::Current().inputPool.isButtonAFirstTouched = MatchState::Current().inputPool.isButtonAContinueTouched = MatchState::Current().inputPool.isButtonAFinishedTouched = false;
    MatchState::Current().inputPool.isButtonAClicked = MatchState::Current().inputPool.isButtonBClicked = false;
}

Reports TakeReports() {
    const Reports reports{MatchState::Current().inputPool.isButtonAFirstTouched, MatchState::Current().inputPool.isButtonAContinueTouched,
                          MatchState::Current().inputPool.ButtonAClickedContinueTime, MatchState::Current().inputPool.isButtonAFinishedTouched,
                          MatchState::Current().inputPool.isButtonAClicked, MatchState::Current().inputPool.ButtonAClickedTime, MatchState::Current().inputPool.isButtonBClicked};
    ClearPool();
    return reports;
}

// Steps the pad in each frame, as the input layer's pad state does.
class PadStepper : public engine::Component {
public:
    UI_DoubleTouch* pad = nullptr;

protected:
    void OnFrame() override { pad->MyUpdate(); }
};

class PadButtonsTest : public ShellTest {
protected:
    void SetUp() override {
        ClearPool();
        pad = engine::Templates::Instantiate("UIPrefab/UI_DoubleTouch")->Get<UI_DoubleTouch>();
        ASSERT_NE(pad, nullptr);
        ASSERT_NE(pad->btButtonA, nullptr);
        ASSERT_NE(pad->btButtonB, nullptr);
        engine::Scene::CreateObject("InputEntity")->Add<PadStepper>()->pad = pad;
        a = Rect(pad->btButtonA->Owner());
        b = Rect(pad->btButtonB->Owner());
    }
    void TearDown() override {
        InputTouch::touchCount = 0;
        ClearPool();
    }
    static engine::Rect Rect(const engine::Object& button) { return button.Get<engine::ScreenTexture>()->ScreenRect(); }

    // One rendered frame with one finger sampled.
    Reports Step(P phase, Vector2 at) {
        InputTouch::touchCount = 1;
        InputTouch::touchPhase1 = phase;
        InputTouch::touchPosition1 = {at.x, at.y, 0.0f};
        InputTouch::touchPhase2 = P::Canceled;
        InputTouch::touchPosition2 = {};
        Frames(1);
        return TakeReports();
    }

    UI_DoubleTouch* pad = nullptr;
    engine::Rect a, b;
};

// A finger down on A in frame 0 and lifted on it in frame 10: the hold grows by the logic step
// on every frame, and the click goes out at once, in frame 10, with the hold time then.
TEST_F(PadButtonsTest, AReportsTheFirstTouchTheHoldAndTheReleaseAndClicksAtOnceWithTheHoldTime) {
    const Reports first = Step(P::Began, a.Center());
    EXPECT_TRUE(first.firstTouched);
    EXPECT_FALSE(first.held);
    EXPECT_EQ(pad->btButtonA->buttonState, ButtonState::Actived);
    for (int frame = 1; frame <= 9; ++frame) {
        const Reports held = Step(P::Stationary, a.Center());
        EXPECT_TRUE(held.held) << frame;
        EXPECT_NEAR(held.heldFor, 0.04f * static_cast<float>(frame - 1), 1e-5f) << frame;
        EXPECT_FALSE(held.finished || held.clickedA) << frame;
    }
    const Reports release = Step(P::Ended, a.Center());
    EXPECT_TRUE(release.held);
    EXPECT_NEAR(release.heldFor, 0.36f, 1e-5f);
    EXPECT_TRUE(release.finished);
    EXPECT_TRUE(release.clickedA) << "no wait";
    EXPECT_NEAR(release.clickedAfter, 0.40f, 1e-5f);
    EXPECT_EQ(pad->btButtonA->buttonState, ButtonState::Normal);
}

TEST_F(PadButtonsTest, APressSlidOffAndBackOnAIsOverButOnBStillClicksATenthLater) {
    const Vector2 away{400.0f, 400.0f};
    Step(P::Began, a.Center());
    EXPECT_TRUE(Step(P::Moved, away).finished) << "sliding off A releases it";
    Step(P::Moved, a.Center());
    const Reports lifted = Step(P::Ended, a.Center());
    EXPECT_FALSE(lifted.clickedA);

    Step(P::Began, b.Center());
    Step(P::Moved, away);
    EXPECT_EQ(pad->btButtonB->buttonState, ButtonState::Normal);
    Step(P::Moved, b.Center());
    EXPECT_FALSE(Step(P::Ended, b.Center()).clickedB);
    EXPECT_TRUE(pad->btButtonB->isClick);
    // Frames of 1/64 s: the message goes out in the seventh, 0.109 s later.
    bool clicked = false;
    for (int frame = 1; frame <= 6; ++frame) clicked = clicked || Step(P::Ended, b.Center()).clickedB;
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(Step(P::Ended, b.Center()).clickedB);
}

TEST_F(PadButtonsTest, TheirEdgesMiss) {
    for (const Vector2 edge : {Vector2{a.xMin(), a.Center().y}, Vector2{a.Center().x, a.yMax()}}) {
        EXPECT_FALSE(Step(P::Began, edge).firstTouched) << edge;
        Step(P::Ended, edge);
    }
    Step(P::Began, {b.xMax(), b.Center().y});
    EXPECT_EQ(pad->btButtonB->buttonState, ButtonState::Normal);
}

// The twins keep going while switched off, and ignore every sample in TV mode.
TEST_F(PadButtonsTest, TheyIgnoreTheirStateButNotTvMode) {
    pad->btButtonA->buttonState = ButtonState::Disable;
    EXPECT_TRUE(Step(P::Began, a.Center()).firstTouched);
    Step(P::Ended, a.Center());
    AndroidZandorInteract::IsTVModeGame = true;
    EXPECT_FALSE(Step(P::Began, a.Center()).firstTouched);
    EXPECT_FALSE(Step(P::Ended, a.Center()).clickedA);
    InputTouch::touchCount = 0;  // as the input layer leaves it in TV mode
    Frames(10);
    EXPECT_FALSE(TakeReports().clickedB);
}

// With a finger on the joystick, a second one presses and clicks A.
TEST_F(PadButtonsTest, ASecondFingerClicksAWhileTheFirstSteers) {
    const Vector2 stick{160.0f, 144.0f};
    const auto two = [this, stick](P phase, Vector2 at) {
        InputTouch::touchCount = 2;
        InputTouch::touchPhase1 = P::Moved;
        InputTouch::touchPosition1 = {stick.x, stick.y, 0.0f};
        InputTouch::touchPhase2 = phase;
        InputTouch::touchPosition2 = {at.x, at.y, 0.0f};
        Frames(1);
        return TakeReports();
    };
    EXPECT_TRUE(two(P::Began, a.Center()).firstTouched);
    two(P::Stationary, a.Center());
    const Reports release = two(P::Ended, a.Center());
    EXPECT_TRUE(release.clickedA);
    EXPECT_NEAR(release.clickedAfter, 0.08f, 1e-5f);
}

}  // namespace
