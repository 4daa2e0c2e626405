// The focus graph: where a direction moves the focus in lists of nodes and lists of lists, how a
// node's position is measured, and the nodes' focus, press and pulse looks.
#include "game/ui/framework/InputJoystickButtonContainerList.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "tests/game/ui/FocusFixture.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using engine::Vector2;
using focustest::Focused;
using focustest::ListOfLists;
using focustest::ListType;
using focustest::NodeAt;
using focustest::NodeList;
using Rock = RockTypeForUI;

class FocusGraphTest : public ShellTest {
protected:
    // The node the focus lands on after the move, or null when it stays.
    InputJoystickButtonNode* Move(UI_Help_IJC& controller, Rock rock) {
        // Compares the tree's focused node before and after one direct call, without the input
        // pool or MyUpdate, so a result of null means the same node still has the focus.
        InputJoystickButtonNode* before = controller.IJBCL->GetCurrentFocusButtonNode();
        controller.ChangeNextFocusButton(rock);
        InputJoystickButtonNode* after = controller.IJBCL->GetCurrentFocusButtonNode();
        return after != before ? after : nullptr;
    }
};

TEST_F(FocusGraphTest, ANodeListAnswersItsOwnTwoDirectionsAndNeverWraps) {
    InputJoystickButtonNode& a = NodeAt("a", {0.5f, 0.8f});
    InputJoystickButtonNode& b = NodeAt("b", {0.5f, 0.5f});
    InputJoystickButtonNode& c = NodeAt("c", {0.5f, 0.2f});
    InputJoystickButtonNode& d = NodeAt("d", {0.5f, 0.1f});
    // Switched off before the controller is built, and left in the list, so the move has to step
    // over it.
    c.buttonEnable = false;
    InputJoystickButtonContainerList& column = NodeList(ListType::ButtonTopToDown, {&a, &b, &c, &d});
    UI_Help_IJC& controller = focustest::ControllerOver<UI_Help_IJC>(column, &a);

    EXPECT_EQ(Move(controller, Rock::MoveTop), nullptr) << "no wrap to the last";
    EXPECT_EQ(Move(controller, Rock::MoveRight), nullptr) << "not this list's direction";
    EXPECT_EQ(Move(controller, Rock::MoveDown), &b);
    EXPECT_EQ(Move(controller, Rock::MoveDown), &d) << "past the disabled node";
    EXPECT_EQ(Move(controller, Rock::MoveDown), nullptr) << "no wrap to the first";
    EXPECT_TRUE(Focused(d));
    EXPECT_EQ(a.CurrentButtonState(), InputJoystickButtonState::NormalState);
    // The index counts all nodes of the list, the disabled one too: d is at 3, not at 2.
    EXPECT_EQ(column.currentFocusIndex, 3);

    // The two nodes stand at the same x, one above the other, yet left leads from b to a. Inside a
    // node list the order of the nodes decides, not their places on the screen.
    InputJoystickButtonContainerList& row = NodeList(ListType::ButtonLeftToRight, {&a, &b});
    UI_Help_IJC& across = focustest::ControllerOver<UI_Help_IJC>(row, &b);
    EXPECT_EQ(Move(across, Rock::MoveDown), nullptr);
    EXPECT_EQ(Move(across, Rock::MoveLeft), &a);
}

// Rows of a vertical list of lists: the focused row answers first; a move down from its last
// node goes to the next enabled row, at its node nearest the current one.
TEST_F(FocusGraphTest, AVerticalListOfListsPassesToTheNextEnabledRowAtTheNearestNode) {
    InputJoystickButtonNode& a0 = NodeAt("a0", {0.2f, 0.9f});
    InputJoystickButtonNode& a1 = NodeAt("a1", {0.8f, 0.9f});
    // Placed straight below a1, nearer than any node of the third row, so that only its row being
    // switched off keeps the focus from landing here.
    InputJoystickButtonNode& b0 = NodeAt("b0", {0.8f, 0.7f});
    InputJoystickButtonNode& c0 = NodeAt("c0", {0.2f, 0.5f});
    InputJoystickButtonNode& c1 = NodeAt("c1", {0.7f, 0.5f});
    InputJoystickButtonNode& d0 = NodeAt("d0", {0.5f, 0.3f});
    InputJoystickButtonNode& e0 = NodeAt("e0", {0.5f, 0.1f});
    // The row of d0 stays enabled while its only node is not. That is a different case from rowB,
    // where the list itself is switched off.
    d0.buttonEnable = false;
    InputJoystickButtonContainerList& rowB = NodeList(ListType::ButtonLeftToRight, {&b0});
    rowB.Enable = false;
    InputJoystickButtonContainerList& tree =
        ListOfLists(ListType::TopToDownList, {&NodeList(ListType::ButtonLeftToRight, {&a0, &a1}), &rowB,
                                              &NodeList(ListType::ButtonLeftToRight, {&c0, &c1}),
                                              &NodeList(ListType::ButtonLeftToRight, {&d0}),
                                              &NodeList(ListType::ButtonLeftToRight, {&e0})});
    UI_Help_IJC& controller = focustest::ControllerOver<UI_Help_IJC>(tree, &a0);

    EXPECT_EQ(Move(controller, Rock::MoveRight), &a1) << "the row answers first";
    EXPECT_EQ(Move(controller, Rock::MoveRight), nullptr) << "no row to the right of a vertical list";
    // From a1 at (0.8, 0.9), c1 is 0.1² + 0.4² = 0.17 away and c0 is 0.6² + 0.4² = 0.52, so c1 is
    // taken although c0 comes first in its row.
    EXPECT_EQ(Move(controller, Rock::MoveDown), &c1) << "the disabled row skipped, the nearest node taken";
    EXPECT_EQ(tree.currentFocusIndex, 2);
    // Leaving a row resets its index to -1, so a later walk down the indexes finds one focused
    // node and no old one.
    EXPECT_EQ(tree.buttonLists[0]->currentFocusIndex, -1) << "only the path keeps indexes";
    // The search ends at the first enabled row, even when that row has nothing to offer. It does
    // not go on to e0, which is there to show this.
    EXPECT_EQ(Move(controller, Rock::MoveDown), nullptr) << "the next row has no enabled node: the focus stays";
    EXPECT_TRUE(Focused(c1));
    // Upwards rowB is skipped again, and a1 is nearer to c1 than a0 is: 0.17 against 0.5² + 0.4² =
    // 0.41.
    EXPECT_EQ(Move(controller, Rock::MoveTop), &a1);
}

TEST_F(FocusGraphTest, TheNearestNodeIsMeasuredSquaredInScreenFractionsAndTheEarlierWinsATie) {
    // Left and right are both 0.2 from the middle, a squared distance of 0.04, and far is 0.5
    // below it, at 0.25.
    InputJoystickButtonNode& left = NodeAt("left", {0.3f, 0.5f});
    InputJoystickButtonNode& right = NodeAt("right", {0.7f, 0.5f});
    InputJoystickButtonNode& far = NodeAt("far", {0.5f, 0.0f});
    float Dsqr = 0.0f;
    InputJoystickButtonNode* best = nullptr;
    // The far node is listed first, so taking the first enabled node would give a wrong answer.
    // Left then wins over right because it comes earlier.
    ASSERT_TRUE(NodeList(ListType::ButtonTopToDown, {&far, &left, &right}).FindBestNextNode({0.5f, 0.5f}, Dsqr, best));
    EXPECT_EQ(best, &left);
    EXPECT_NEAR(Dsqr, 0.04f, 1e-6f);
    // Now the tie is between two lists, with right in the first. A later list has to be strictly
    // nearer to replace the answer so far.
    ASSERT_TRUE(ListOfLists(ListType::TopToDownList, {&NodeList(ListType::ButtonTopToDown, {&right}),
                                                      &NodeList(ListType::ButtonTopToDown, {&left})})
                    .FindBestNextNode({0.5f, 0.5f}, Dsqr, best));
    EXPECT_EQ(best, &right) << "the earlier list's answer is kept on a tie";
    left.buttonEnable = right.buttonEnable = far.buttonEnable = false;
    // With no enabled node the search reports false, and the caller must not use the two outputs.
    EXPECT_FALSE(NodeList(ListType::ButtonTopToDown, {&far, &left, &right}).FindBestNextNode({0.5f, 0.5f}, Dsqr, best));
}

TEST_F(FocusGraphTest, ANodesPositionIsMappedThroughItsCamerasViewport) {
    InputJoystickButtonNode& node = NodeAt("node", {0.5f, 0.5f});
    EXPECT_EQ(node.ScreenPosition(), (Vector2{0.5f, 0.5f}));
    engine::Camera* camera = engine::Scene::CreateObject("Camera")->Add<engine::Camera>();
    camera->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
    node.RenderCamera = camera;
    // The viewport covers the right half of the screen, so x becomes 0.5 + 0.5 * 0.5 = 0.75, while
    // the full height leaves y at 0.5.
    EXPECT_EQ(node.ScreenPosition(), (Vector2{0.75f, 0.5f}));

    // A node without texture is taken at (0, 0), with a log line.
    engine::LogCapture log;
    InputJoystickButtonNode& bare = *engine::Scene::CreateObject("bare")->Add<InputJoystickButtonNode>();
    InputJoystickButtonNode& low = NodeAt("low", {0.1f, 0.1f});
    InputJoystickButtonNode& high = NodeAt("high", {0.9f, 0.9f});
    // The list names high before low. Measured from (0, 0), low is 0.1² + 0.1² = 0.02 away and
    // high is 1.62, so landing on low proves the assumed position.
    InputJoystickButtonContainerList& tree = ListOfLists(
        ListType::TopToDownList, {&NodeList(ListType::ButtonTopToDown, {&bare}), &NodeList(ListType::ButtonTopToDown, {&high, &low})});
    UI_Help_IJC& controller = focustest::ControllerOver<UI_Help_IJC>(tree, &bare);
    EXPECT_EQ(Move(controller, Rock::MoveDown), &low);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ChangeNextFocusButton:CurrentNode.MainTexture==null"));
}

TEST_F(FocusGraphTest, TheLooksOfFocusAndPress) {
    // One row per look: what the node shows right after it takes the focus, and what it shows once
    // it is back to normal.
    struct Case {
        BeFocusedAniType look;
        engine::Color focusedTint, normalTint;
        engine::Vector3 focusedScale, normalScale;
        bool focusedActive, normalActive;
    };
    const engine::Color neutral = engine::Color::NeutralTint();
    const engine::Color normal = Color32{128, 128, 128, 128}.ToTint();
    const engine::Color active = Color32{64, 64, 64, 128}.ToTint();
    const engine::Vector3 rest{0.0f, 0.0f, 1.0f}, grown{0.02f, 0.02f, 1.0f};
    // Looks that leave the tint alone stay at neutral throughout. ChangeScaleAndAniColor is still
    // neutral on focus because no frame has run its pulse yet, and on the way back it gets the
    // tint made from the 128 bytes.
    const Case cases[] = {
        {BeFocusedAniType::ChangeColor, active, normal, rest, rest, true, true},
        {BeFocusedAniType::ChangeScale, neutral, neutral, grown, rest, true, true},
        {BeFocusedAniType::ChangeScaleAndAniColor, neutral, normal, grown, rest, true, true},
        {BeFocusedAniType::SetTextureEnable, neutral, neutral, rest, rest, true, false},
        {BeFocusedAniType::Null, neutral, neutral, rest, rest, true, true},
    };
    for (const Case& c : cases) {
        InputJoystickButtonNode& node = NodeAt("node", {0.5f, 0.5f});
        node.focusedAniType = c.look;
        // Set by hand, so the check below shows that taking the focus drops a click nobody has
        // polled.
        node.button->isClick = true;
        node.SetCurrentButtonState(InputJoystickButtonState::FocusState);
        EXPECT_FALSE(node.button->isClick) << "focus clears a click";
        EXPECT_EQ(node.MainTexture->Tint(), c.focusedTint) << static_cast<int>(c.look);
        EXPECT_EQ(node.MainTexture->GetTransform().LocalScale(), c.focusedScale) << static_cast<int>(c.look);
        EXPECT_EQ(node.Owner().ActiveSelf(), c.focusedActive);
        node.SetCurrentButtonState(InputJoystickButtonState::NormalState);
        EXPECT_EQ(node.MainTexture->Tint(), c.normalTint) << static_cast<int>(c.look);
        EXPECT_EQ(node.MainTexture->GetTransform().LocalScale(), c.normalScale) << static_cast<int>(c.look);
        // The node sits on the same object as its texture, so hiding the texture for
        // SetTextureEnable makes the node's own object inactive too.
        EXPECT_EQ(node.Owner().ActiveSelf(), c.normalActive);
        engine::Scene::Destroy(&node.Owner());
    }

    // The press clicks the button and shows the pressed texture; a node switched off presses nothing.
    InputJoystickButtonNode& node = NodeAt("node", {0.5f, 0.5f});
    engine::ScreenTexture& pressed = widgettest::TextureAt("pressed", {0.5f, 0.5f, 2.0f}, {-20, -10, 40, 20});
    // Starts switched off, so that its being active later can only come from the press.
    pressed.Owner().SetActive(false);
    node.PressedTexture = &pressed;
    node.PressedAniType = BeFocusedAniType::SetTextureEnable;
    node.SetCurrentButtonState(InputJoystickButtonState::PressState);
    EXPECT_TRUE(node.button->isClick);
    EXPECT_TRUE(pressed.Owner().ActiveSelf());
    node.RecoverPress();
    EXPECT_FALSE(pressed.Owner().ActiveSelf());
    // Cleared by hand, because RecoverPress is only asked to undo the look. The presses on the
    // disabled node need a flag that starts out false.
    node.button->isClick = false;
    node.SetButtonEnable(false);
    node.SetPress();
    // The second button is made the same as the first, so one flag catches a click from either
    // kind of press.
    node.B_button = node.button;
    node.SetBPress();
    EXPECT_FALSE(node.button->isClick);
}

// The scale pulse runs on game time, from the rest scale to activeScale in activeTime and back.
TEST_F(FocusGraphTest, TheScalePulseTurnsAfterActiveTimeAndStandsStillAtTimeScaleZero) {
    InputJoystickButtonNode& node = NodeAt("node", {0.5f, 0.5f});
    node.focusedAniType = BeFocusedAniType::ChangeScaleAni;
    node.SetCurrentButtonState(InputJoystickButtonState::FocusState);
    float largest = 0.0f;
    int turnFrame = 0;
    // Stops at the first frame on which the scale falls. If it never turns within 80 frames,
    // turnFrame stays 0 and the check on the time fails.
    for (int frame = 1; frame <= 80 && turnFrame == 0; ++frame) {
        Frames(1);
        const float x = node.MainTexture->GetTransform().LocalScale().x;
        if (x < largest) turnFrame = frame;
        largest = std::max(largest, x);
    }
    EXPECT_NEAR(turnFrame * kFrame, 0.8f + 2 * kFrame, kFrame) << "the frame after it passed 0.02";
    // The pulse covers 0.02 in 0.8 seconds, which is 0.025 a second. It turns only after passing
    // the end, so it may overshoot by at most one frame's share, 0.025 * kFrame.
    EXPECT_NEAR(largest, 0.02f, 0.025f * kFrame + 1e-5f);
    EXPECT_EQ(node.MainTexture->GetTransform().LocalScale().z, 1.0f) << "the depth scale is kept";

    engine::Time::SetScale(0.0f);
    // Taken in the middle of the way back, where a pulse that was still running would change the
    // scale on the next frame.
    const engine::Vector3 paused = node.MainTexture->GetTransform().LocalScale();
    Frames(10);
    EXPECT_EQ(node.MainTexture->GetTransform().LocalScale(), paused);
}

// The tint pulse runs on real time between the tint at focus and activeColor, channels kept in
// 0 to 255.
TEST_F(FocusGraphTest, TheTintPulseTurnsAfterActiveTimeOfRealTimePausedOrNot) {
    // The turn must come after the same number of frames at both scales; a pulse on game time
    // would never turn at scale 0.
    for (const float timeScale : {1.0f, 0.0f}) {
        engine::Time::SetScale(timeScale);
        InputJoystickButtonNode& node = NodeAt("node", {0.5f, 0.5f});
        node.focusedAniType = BeFocusedAniType::ChangeScaleAndAniColor;
        // Brighter than the 128 it starts from, so the red channel rises first and its first fall
        // marks the turn.
        node.activeColor = {200, 200, 200, 200};
        node.SetCurrentButtonState(InputJoystickButtonState::FocusState);
        EXPECT_EQ(node.normalColor, (Color32{128, 128, 128, 128})) << "taken from the texture";
        int turnFrame = 0;
        float brightest = 0.0f;
        for (int frame = 1; frame <= 80 && turnFrame == 0; ++frame) {
            Frames(1);
            const float red = node.MainTexture->Tint().r * 255.0f;
            if (red < brightest) turnFrame = frame;
            brightest = std::max(brightest, red);
        }
        EXPECT_NEAR(turnFrame * kFrame, 0.8f + 2 * kFrame, kFrame) << "time scale " << timeScale;
        // Unlike the scale pulse, the tint does not overshoot: it is set to exactly 200 as it
        // turns, so the tolerance needs no share of a frame.
        EXPECT_NEAR(brightest, 200.0f, 1e-3f) << "set to the end as it turns";
        engine::Scene::Destroy(&node.Owner());
    }

    // Ends beyond what 8 bits hold are kept in range.
    InputJoystickButtonNode& node = NodeAt("bright", {0.5f, 0.5f});
    // The loop above ended with time scale 0, and this part runs under it as well. The tint still
    // changes, because its pulse is on real time.
    node.focusedAniType = BeFocusedAniType::ChangeScaleAndAniColor;
    node.activeColor = {255, 255, 255, 255};
    // From 128 to 255 in 0.01 seconds is 12700 a second, so a single frame's step can carry a
    // channel past 255 unless it is held at the end.
    node.activeTime = 0.01f;
    node.SetCurrentButtonState(InputJoystickButtonState::FocusState);
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        const engine::Color tint = node.MainTexture->Tint();
        // Alpha pulses together with the colours, so it is held to the same range. Tints are
        // fractions here: 0 to 255 in bytes is 0 to 1.
        for (const float channel : {tint.r, tint.g, tint.b, tint.a}) {
            EXPECT_GE(channel, 0.0f);
            EXPECT_LE(channel, 1.0f);
        }
    }
}

}  // namespace
