/*
 * Checks how raw per-frame state turns into answers about held, pressed and released buttons,
 * touches and axes. Most tests fill an InputFrame, hand it to Advance and query the Input; pressed
 * and released depend on the frame before as well as the new one, so the order of Advance calls
 * matters. One test drives the shared main input from a script through BeginFrame instead. Logs
 * are captured where bad values or unknown names should cost a warning.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

struct Transition {
    bool held, pressed, released;
};

// A button held in frames 1, 2 and 4 of six: pressed in the first frame it is held, released in
// the first frame it is not, and a one-frame hold is both pressed and then released.
constexpr bool kHeldPattern[] = {false, true, true, false, true, false};
// Entry i is the answer after frame i of the pattern, so the two arrays must keep the same length.
// Frame 3, for example, is released only: the button was held in frame 2 and no longer is.
constexpr Transition kExpected[] = {
    {false, false, false}, {true, true, false}, {true, false, false},
    {false, false, true},  {true, true, false}, {false, false, true},
};

TEST(InputTest, ButtonsOfEveryGroupGoDownAndUpFromHeldStates) {
    Input input;
    for (std::size_t frame = 0; frame < std::size(kHeldPattern); ++frame) {
        InputFrame f;
        // A new frame holds nothing, so skipping these calls is what lets the buttons go.
        if (kHeldPattern[frame]) f.HoldKey(KeyCode::K).HoldMouseButton(0).HoldJoystickButton(19);
        input.Advance(f);
        const Transition& want = kExpected[frame];
        SCOPED_TRACE(frame);
        EXPECT_EQ(input.KeyHeld(KeyCode::K), want.held);
        EXPECT_EQ(input.KeyPressed(KeyCode::K), want.pressed);
        EXPECT_EQ(input.KeyReleased(KeyCode::K), want.released);
        EXPECT_EQ(input.MouseButtonHeld(0), want.held);
        EXPECT_EQ(input.MouseButtonPressed(0), want.pressed);
        EXPECT_EQ(input.MouseButtonReleased(0), want.released);
        EXPECT_EQ(input.JoystickButtonHeld(19), want.held);
        EXPECT_EQ(input.JoystickButtonPressed(19), want.pressed);
        EXPECT_EQ(input.JoystickButtonReleased(19), want.released);
    }
}

TEST(InputTest, GroupsAndButtonsAreKeptApart) {
    Input input;
    input.Advance(InputFrame{}.HoldKey(KeyCode::Escape).HoldJoystickButton(3));
    EXPECT_TRUE(input.KeyPressed(KeyCode::Escape));
    EXPECT_FALSE(input.KeyPressed(KeyCode::K));
    EXPECT_TRUE(input.JoystickButtonPressed(3));
    EXPECT_FALSE(input.JoystickButtonPressed(4));
    EXPECT_FALSE(input.MouseButtonHeld(0));
}

TEST(InputTest, TouchesAndMouseStayInPlatformOrder) {
    Input input;
    InputFrame f;
    f.AddTouch(7, TouchPhase::Moved, {300, 20}).AddTouch(2, TouchPhase::Began, {10, 460});
    f.mousePosition = {120, 40};
    input.Advance(f);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0], (Touch{7, TouchPhase::Moved, {300, 20}}));
    EXPECT_EQ(input.Touches()[1], (Touch{2, TouchPhase::Began, {10, 460}}));
    EXPECT_EQ(input.MousePosition(), Vector2(120, 40));

    // Touches belong to a single frame; an empty one leaves none over.
    input.Advance({});
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, AxesAreClampedAndBadValuesCentred) {
    struct Case {
        float given, read;
    };
    const Case cases[] = {{0.5f, 0.5f}, {-1.0f, -1.0f}, {1.7f, 1.0f}, {-3.0f, -1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const Case& c : cases) {
        Input input;
        InputFrame f;
        f.horizontal = c.given;
        // The negated value tests the opposite limit in the same pass: 1.7 reads 1 on the
        // horizontal axis while -1.7 reads -1 on the vertical.
        f.vertical = -c.given;
        LogCapture log;
        input.Advance(f);
        SCOPED_TRACE(c.given);
        EXPECT_EQ(input.Axis(kHorizontalAxis), c.read);
        EXPECT_EQ(input.Axis("Vertical"), c.read == 0.0f ? 0.0f : -c.read);
        // Each axis warns for itself when its value is not finite, hence two; clamping 1.7 to 1 is
        // silent.
        EXPECT_EQ(log.Count(LogLevel::Warning), std::isfinite(c.given) ? 0 : 2);
    }
}

TEST(InputTest, UnknownButtonsAndAxesAnswerNothingWithAWarning) {
    Input input;
    input.Advance(InputFrame{}.HoldMouseButton(0).HoldJoystickButton(0));
    LogCapture log;
    EXPECT_FALSE(input.MouseButtonHeld(3));
    EXPECT_FALSE(input.MouseButtonHeld(-1));
    EXPECT_FALSE(input.JoystickButtonHeld(20));
    EXPECT_FALSE(input.KeyHeld(KeyCode::None));
    EXPECT_FALSE(input.KeyHeld(KeyCode::Count));
    EXPECT_EQ(input.Axis("Mouse X"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "joystick button 20"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mouse X"));

    InputFrame f;
    f.HoldJoystickButton(20).HoldKey(KeyCode::None).HoldMouseButton(5);
    // The capture is still running, so the count goes on from 6. The three rejected holds warn
    // while the frame is being built, before any Input sees it.
    EXPECT_EQ(log.Count(LogLevel::Warning), 9);
    EXPECT_TRUE(f.joystickButtons.none() && f.keys.none() && f.mouseButtons.none());
}

TEST(InputTest, ScriptFeedsTheMainInputFrameByFrameAndThenGoesQuiet) {
    InputScript script;
    script.Push(InputFrame{}.HoldKey(KeyCode::W), 2);
    script.Push(InputFrame{}.AddTouch(0, TouchPhase::Ended, {1, 1}));
    Input& input = Input::Main();
    // The main input is shared by the whole process, so state left by other tests is dropped
    // first, or W might already count as held.
    input.Reset();
    input.SetSource(&script);

    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(KeyCode::W));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyHeld(KeyCode::W));
    EXPECT_FALSE(input.KeyPressed(KeyCode::W));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyReleased(KeyCode::W));
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(script.Pending(), 0u);
    // With the script used up, this frame is an empty one: the touch is gone and the release is
    // not reported twice.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.KeyReleased(KeyCode::W));

    // The script is a local, so it must be detached before it goes out of scope and leaves the
    // shared input with a dangling source.
    input.SetSource(nullptr);
    input.Reset();
}

TEST(InputTest, ResetForgetsWhatWasHeld) {
    Input input;
    input.Advance(InputFrame{}.HoldKey(KeyCode::Enter));
    input.Reset();
    EXPECT_FALSE(input.KeyHeld(KeyCode::Enter));
    // Had the reset kept the old state, this second hold would count as a continued one and not as
    // a press.
    input.Advance(InputFrame{}.HoldKey(KeyCode::Enter));
    EXPECT_TRUE(input.KeyPressed(KeyCode::Enter));
}

}  // namespace
}  // namespace engine
