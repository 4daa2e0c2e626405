// The tutorial overlay's layouts, its finger, its area test, and the tutorial steps a screen
// runs its hints by.
#include "game/ui/screens/UI_Tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/input/InputFrame.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/TutorialSteps.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using engine::Vector2;
using Mode = UITurialShowMode;

// A hint is a record in one static, uiTutorialParameter: a test or a screen's script fills it in,
// and the overlay's Show reads it to dim the screen with up to seven panels that leave the hint's
// areas clear. Areas and panel positions are fractions of the screen from its lower left corner,
// while panel sizes are pixels of an 800 by 480 screen. The first tests call Show directly; the
// later ones run TutorialSteps, which fills the record, asks the screen manager for the overlay
// and waits for a touch before it goes on.
class TutorialTest : public ShellTest {
protected:
    void SetUp() override {
        // The record is static, so fields left by another test would show up in this layout; it is
        // emptied before the overlay is made and again in TearDown.
        UI_Tutorial::uiTutorialParameter = {};
        overlay = engine::Templates::Instantiate("UIPrefab/UI_Tutorial")->Get<UI_Tutorial>();
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override { UI_Tutorial::uiTutorialParameter = {}; }

    UI_Tutorial_Parameter& Hint() { return UI_Tutorial::uiTutorialParameter; }
    // Panels are numbered from 1 to 7, the vector from 0; a number of 0 would fall outside it.
    engine::ScreenTexture& Panel(int number) { return *overlay->guiTextures[static_cast<size_t>(number - 1)]; }
    // The position is compared as a fraction and the size in pixels, each with its own tolerance
    // because both come out of float arithmetic. The inset's x must be 0, so that the transform
    // alone places the panel from side to side.
    void ExpectPanel(int number, Vector2 at, float width, float height) {
        SCOPED_TRACE("panel " + std::to_string(number));
        engine::ScreenTexture& panel = Panel(number);
        EXPECT_TRUE(panel.Owner().ActiveSelf());
        EXPECT_NEAR(panel.GetTransform().LocalPosition().x, at.x, 1e-5f);
        EXPECT_NEAR(panel.GetTransform().LocalPosition().y, at.y, 1e-5f);
        EXPECT_NEAR(panel.PixelInset().width, width, 1e-3f);
        EXPECT_NEAR(panel.PixelInset().height, height, 1e-3f);
        EXPECT_EQ(panel.PixelInset().x, 0.0f);
        EXPECT_FLOAT_EQ(panel.Tint().a, 0.72f);
    }

    UI_Tutorial* overlay = nullptr;
};

TEST_F(TutorialTest, OneAreaIsFramedByFourPanels) {
    Hint().CurrentShowMode = Mode::ShowOneArea;
    Hint().ShowingArea1LeftDownPosition = {0.54f, 0.41f};
    Hint().ShowingArea1RightTopPosition = {0.977f, 0.856f};
    Hint().textNumber = 5;
    // Panel 1 covers what lies above the area: (1 - 0.856) * 480 = 69.12. Panels 2 and 3 stand
    // left and right of it, 0.54 * 800 = 432 and (1 - 0.977) * 800 = 18.4 wide and (0.856 - 0.41)
    // * 480 = 214.08 high. Panel 4 lies below, 0.41 * 480 = 196.8 high. None of them overlap,
    // which would dim a strip twice.
    overlay->Show({});
    ExpectPanel(1, {0.0f, 0.856f}, 800.0f, 69.12f);
    ExpectPanel(2, {0.0f, 0.41f}, 432.0f, 214.08f);
    ExpectPanel(3, {0.977f, 0.41f}, 18.4f, 214.08f);
    ExpectPanel(4, {0.0f, 0.0f}, 800.0f, 196.8f);
    for (int number = 5; number <= 7; ++number) EXPECT_FALSE(Panel(number).Owner().ActiveSelf()) << number;
    // The text is split over the labels, and a label without a line is emptied so that no older
    // text stays on it.
    EXPECT_EQ(overlay->guiTexts[0]->Text(), "Have a look around in ");
    EXPECT_EQ(overlay->guiTexts[1]->Text(), "the transfer market.");
    EXPECT_EQ(overlay->guiTexts[2]->Text(), "");
}

// Area 1 becomes the lower one, and stays so in the record for the next layout.
TEST_F(TutorialTest, TopAndDownSwapsTheAreasInTheRecord) {
    Hint().CurrentShowMode = Mode::ShowTwoArea_TopAndDown;
    Hint().ShowingArea1LeftDownPosition = {0.1f, 0.6f};
    Hint().ShowingArea1RightTopPosition = {0.5f, 0.8f};
    Hint().ShowingArea2LeftDownPosition = {0.2f, 0.1f};
    Hint().ShowingArea2RightTopPosition = {0.6f, 0.3f};
    // The record gives the upper area first, so both corners of the two areas change places. Panel
    // 1 then lies above the upper area, (1 - 0.8) * 480 = 96 high, panel 4 fills the gap from 0.3
    // to 0.6, which is 144, panel 5 stands left of the lower area, 0.2 * 800 = 160 wide, and panel
    // 7 lies below it, 48 high.
    overlay->Show({});
    EXPECT_EQ(Hint().ShowingArea1LeftDownPosition, (Vector2{0.2f, 0.1f}));
    EXPECT_EQ(Hint().ShowingArea2RightTopPosition, (Vector2{0.5f, 0.8f}));
    ExpectPanel(1, {0.0f, 0.8f}, 800.0f, 96.0f);
    ExpectPanel(4, {0.0f, 0.3f}, 800.0f, 144.0f);
    ExpectPanel(5, {0.0f, 0.1f}, 160.0f, 96.0f);
    ExpectPanel(7, {0.0f, 0.0f}, 800.0f, 48.0f);
    // A second layout finds the areas in order already and must not swap them back.
    overlay->ShowCurrentArea();
    EXPECT_EQ(Hint().ShowingArea1LeftDownPosition, (Vector2{0.2f, 0.1f})) << "kept";
}

TEST_F(TutorialTest, LeftAndRightPutsTheLeftAreaFirst) {
    Hint().CurrentShowMode = Mode::ShowTwoArea_LeftAndRight;
    Hint().ShowingArea1LeftDownPosition = {0.6f, 0.2f};
    Hint().ShowingArea1RightTopPosition = {0.9f, 0.5f};
    Hint().ShowingArea2LeftDownPosition = {0.1f, 0.4f};
    Hint().ShowingArea2RightTopPosition = {0.3f, 0.7f};
    // Here the areas are ordered by x, and the panels beside and between them are columns of full
    // height: 0.1 * 800 = 80 on the left, (0.6 - 0.3) * 800 = 240 in the gap and (1 - 0.9) * 800 =
    // 80 on the right.
    overlay->Show({});
    EXPECT_EQ(Hint().ShowingArea1LeftDownPosition, (Vector2{0.1f, 0.4f}));
    ExpectPanel(1, {0.0f, 0.0f}, 80.0f, 480.0f);
    ExpectPanel(4, {0.3f, 0.0f}, 240.0f, 480.0f);
    ExpectPanel(7, {0.9f, 0.0f}, 80.0f, 480.0f);
}

TEST_F(TutorialTest, NoAreaDimsTheWholeScreenWithTheFirstPanel) {
    Hint().CurrentShowMode = Mode::ShowNullArea;
    overlay->Show({});
    ExpectPanel(1, {0.0f, 0.0f}, 800.0f, 480.0f);
    // The overlay needs one panel here; the others must be switched off, or they would dim parts
    // of the screen again.
    for (int number = 2; number <= 7; ++number) EXPECT_FALSE(Panel(number).Owner().ActiveSelf()) << number;
}

TEST_F(TutorialTest, TheExtrasShowWhereTheHintPutsThem) {
    Hint().CircleShow = true;
    Hint().CirclePosition = {0.3f, 0.4f};
    Hint().BlueFrameShow = true;
    Hint().BlueFrameLeftDownPosition = {0.5f, 0.5f};
    Hint().BlueFrameRightTopPosition = {0.75f, 0.75f};
    overlay->Show({});
    // Exact comparison works here because the positions are taken over unchanged. The frame's size
    // is the distance between its corners: 0.25 * 800 = 200 and 0.25 * 480 = 120. The arrows were
    // not asked for, so they stay hidden.
    EXPECT_EQ(overlay->objectCircle->GetTransform().LocalPosition().x, 0.3f);
    EXPECT_EQ(overlay->objectBlueFrame->GetTransform().LocalPosition().y, 0.5f);
    EXPECT_EQ(overlay->guiTextureBlueFrame->PixelInset(), (engine::Rect{0.0f, 0.0f, 200.0f, 120.0f}));
    EXPECT_FALSE(overlay->objectArrowCurve->ActiveSelf());
    EXPECT_FALSE(overlay->objectArrowStraight->ActiveSelf());
}

// The finger takes each hint's wish once: a hint without it hides it, the next one with it
// shows it where it says, playing its clip.
TEST_F(TutorialTest, TheFingerFollowsEachHint) {
    overlay->Show({});
    // The finger is handled in the frame that follows Show, so each check comes after one frame.
    Frames(1);
    EXPECT_FALSE(overlay->objectFinger->ActiveSelf());
    Hint().FingerShow = true;
    Hint().FingerAnimationType = 2;
    Hint().FingerPosition = {0.4f, 0.3f};
    overlay->Show({});
    Frames(1);
    EXPECT_TRUE(overlay->objectFinger->ActiveSelf());
    EXPECT_EQ(overlay->objectFinger->GetTransform().LocalPosition().x, 0.4f);
    EXPECT_TRUE(overlay->objectFinger->Get<engine::animation::AnimationComponent>()->Clips().IsPlaying(
        "UIFingerAnimationMoveRight"));
    // The wish is cleared in the record itself; a later hint that wants the finger has to set it
    // again.
    EXPECT_FALSE(Hint().FingerShow) << "taken";
}

TEST_F(TutorialTest, TouchInAreaCountsTheEdgesIn) {
    Hint().ShowingArea1LeftDownPosition = {0.5f, 0.5f};
    Hint().ShowingArea1RightTopPosition = {0.75f, 1.0f};
    Hint().ShowingArea2LeftDownPosition = {0.0f, 0.0f};
    Hint().ShowingArea2RightTopPosition = {0.25f, 0.25f};
    using J = UITurialJudgeWhichArea;
    // Touches come in pixels. Area 1 runs from (400, 240) to (600, 480), and both corners count as
    // inside, while 399 is one pixel too far left. Area 2 ends at (200, 120).
    EXPECT_TRUE(UI_Tutorial::TouchInArea(400.0f, 240.0f, J::JudgeFirstArea));
    EXPECT_TRUE(UI_Tutorial::TouchInArea(600.0f, 480.0f, J::JudgeFirstArea));
    EXPECT_FALSE(UI_Tutorial::TouchInArea(399.0f, 240.0f, J::JudgeFirstArea));
    EXPECT_TRUE(UI_Tutorial::TouchInArea(200.0f, 120.0f, J::JudgeSecondArea));
    // The value 2 names neither area. The point (100, 100) lies inside area 2, so the result also
    // shows that an unknown value does not fall back to that area.
    EXPECT_FALSE(UI_Tutorial::TouchInArea(100.0f, 100.0f, static_cast<J>(2))) << "an empty rectangle";
}

// A screen with a two-hint tutorial, run by the tutorial steps each frame.
class TutorialScreen : public engine::Component {
public:
    std::vector<std::string> calls;
    // The script holds the two hints, then what to run to disable the screen, to enable it and to
    // store that the tutorial was shown. The callbacks capture this, so the component must stay at
    // its address; calls is declared first and so exists before them.
    TutorialSteps steps{TutorialScript{
        {[](UI_Tutorial_Parameter& hint) { hint.textNumber = 3; }, [](UI_Tutorial_Parameter& hint) { hint.textNumber = 4; }},
        [this] { calls.push_back("disable"); },
        [this] { calls.push_back("enable"); },
        [this] { calls.push_back("stored"); },
        {}}};

protected:
    // The steps move on from here alone, one call a frame, which is why the tests count frames
    // between stages.
    void OnFrame() override { steps.DealWithTutorial(); }
};

class TutorialStepsTest : public ShellTest {
protected:
    void SetUp() override {
        screens = &Launch();
        // Requests made during launch are dropped, so that the first one found is the tutorial's
        // own.
        screens->requests.clear();
        screen = engine::Scene::CreateObject("Screen")->Add<TutorialScreen>();
    }
    // The button flags are statics, and a click left waiting would move on the next test's
    // tutorial.
    void TearDown() override {
        InputJoystickPool::ButtonJoystickAClicked = false;
        InputJoystickPool::ButtonJoystickBClicked = false;
    }
    void Touch(engine::TouchPhase phase) {
        // One scripted input frame with finger 0 at a fixed point, run at once. A whole touch
        // therefore takes several calls, from Began to Ended.
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, phase, {100.0f, 100.0f}));
        Frames(1);
    }
    static std::pair<UI_Manage_Message, UI_Manage_Message> ShowHint() {
        // Nothing is hidden in exchange: the overlay appears on top of the screen that runs the
        // tutorial.
        return {UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_Tutorial};
    }

    UI_Manage* screens = nullptr;
    TutorialScreen* screen = nullptr;
};

TEST_F(TutorialStepsTest, EachHintWaitsForATouchToEnd) {
    screen->steps.Start();
    Frames(1);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"disable"});
    ASSERT_EQ(screens->requests.size(), 1u);
    EXPECT_EQ(screens->requests[0], ShowHint());
    EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, 3);
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStage1);
    Touch(engine::TouchPhase::Began);
    // Holding the finger must not count as an answer, however many frames pass; the stage changes
    // when the touch ends.
    for (int frame = 0; frame < 3; ++frame) Touch(engine::TouchPhase::Stationary);
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStage1) << "a finger still down";
    Touch(engine::TouchPhase::Ended);
    // The in-between stage separates two hints: the touch ends in one frame, and by the next the
    // second hint's text number is in the record.
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStage1_2);
    Frames(1);
    EXPECT_EQ(screens->requests.back(), ShowHint());
    EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, 4);
    Touch(engine::TouchPhase::Began);
    Touch(engine::TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStageNULL);
    EXPECT_EQ(screens->requests.back(), (std::pair{UI_Manage_Message::UMM_Hide_Tutorial, UI_Manage_Message::UMM_NULL}));
    // The shown flag is stored before the screen is enabled again, and disabling happens once for
    // the whole tutorial, not once per hint.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"disable", "stored", "enable"}));
}

// Without a finger down, only in TV mode, a mouse release or the remote's A or B moves on.
TEST_F(TutorialStepsTest, InTvModeTheMouseOrTheRemoteMovesOn) {
    screen->steps.Start();
    Frames(1);
    // The click is set outside TV mode, where it is neither acted on nor taken. It is still
    // waiting when TV mode is switched on, and that same click then moves the tutorial on.
    InputJoystickPool::ButtonJoystickBClicked = true;
    Frames(1);
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStage1) << "not on a touch screen";
    AndroidZandorInteract::IsTVModeGame = true;
    Frames(1);
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStage1_2);
    EXPECT_FALSE(InputJoystickPool::ButtonJoystickBClicked) << "taken";
    Frames(1);
    engine::InputFrame held;
    // Holding the mouse button leaves the stage alone, as with a finger. The frame after it has no
    // button held, and this change from held to not held is the release that moves on.
    held.HoldMouseButton(0);
    backend.ScriptedInput().Push(held);
    Frames(1);
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStage2);
    Frames(1);
    EXPECT_EQ(screen->steps.currentTutorialStage, TutorialStage::TutorialStage2_3) << "released";
}

}  // namespace
