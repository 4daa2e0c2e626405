/*
 * Feeds hand-made SDL events to the input code and checks what each following frame reports.
 * FingerTracker is tested alone first, then SdlInput, which turns keys, mouse, touches and game
 * pads into one InputFrame. The pattern is the same throughout: events go in through Handle or
 * Down, Move and Up, and NextFrame takes the result. NextFrame also moves the state on, so the
 * number and order of its calls are part of each test.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/FingerTracker.h"
#include "engine/backend/sdl/SdlInput.h"

namespace engine {
namespace {

// Comparing the list of phases checks the number of touches at the same time.
std::vector<TouchPhase> Phases(const std::vector<Touch>& touches) {
    std::vector<TouchPhase> phases;
    for (const Touch& t : touches) phases.push_back(t.phase);
    return phases;
}

using P = TouchPhase;

TEST(FingerTrackerTest, AFingerBeginsMovesOrStandsAndEndsOneFrameAtATime) {
    FingerTracker fingers;
    fingers.Down(7, {10, 10});
    EXPECT_EQ(Phases(fingers.NextFrame()), std::vector<P>{P::Began});
    fingers.Move(7, {12, 10});
    EXPECT_EQ(Phases(fingers.NextFrame()), std::vector<P>{P::Moved});
    // No event came since the last frame, yet the finger is still reported, as Stationary.
    EXPECT_EQ(Phases(fingers.NextFrame()), std::vector<P>{P::Stationary});
    fingers.Up(7, {13, 10});
    const std::vector<Touch> last = fingers.NextFrame();
    ASSERT_EQ(Phases(last), std::vector<P>{P::Ended});
    // The end carries the position given to Up, not that of the last move.
    EXPECT_EQ(last[0].position, Vector2(13, 10));
    EXPECT_TRUE(fingers.NextFrame().empty());
}

TEST(FingerTrackerTest, ATapBetweenTwoFramesIsStillSeen) {
    FingerTracker fingers;
    fingers.Down(1, {5, 5});
    fingers.Up(1, {5, 5});
    // Both events came before this frame, but a finger shows one phase per frame, so its end waits
    // for the next one. Reporting only the latest state would lose the tap.
    EXPECT_EQ(Phases(fingers.NextFrame()), std::vector<P>{P::Began});
    EXPECT_EQ(Phases(fingers.NextFrame()), std::vector<P>{P::Ended});
    EXPECT_TRUE(fingers.NextFrame().empty());
}

TEST(FingerTrackerTest, FingersTakeTheSmallestFreeId) {
    FingerTracker fingers;
    fingers.Down(100, {0, 0});
    fingers.Down(200, {0, 0});
    std::vector<Touch> touches = fingers.NextFrame();
    // The ids 100 and 200 given to Down are replaced by small ones counted from 0, in the order
    // the fingers came down.
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[1].fingerId, 1);
    fingers.Up(100, {0, 0});
    // The lifted finger keeps its id until its end has been reported.
    fingers.Down(300, {0, 0});
    touches = fingers.NextFrame();
    ASSERT_EQ(touches.size(), 3u);
    // Finger 100 still holds id 0 for its Ended report and finger 200 holds 1, so the new finger
    // gets 2.
    EXPECT_EQ(touches[2].fingerId, 2);
    fingers.Down(400, {0, 0});
    touches = fingers.NextFrame();
    // The frame before reported the end of finger 100, which freed id 0. The newest finger comes
    // last in the list even though its id is the smallest.
    EXPECT_EQ(touches.back().fingerId, 0);
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// The position is in window points from the upper left, as SDL gives it. Passing SDL_TOUCH_MOUSEID
// as `which` marks the event as a copy SDL made of a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button, SDL_JoystickID pad = 1) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// The value runs from -32768 to 32767. SDL counts down as positive on a stick's vertical axis.
SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value, SDL_JoystickID pad = 1) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A window of 640 × 360 points on a drawable of 1280 × 720 pixels.
    void SetUp() override { input.SetScreen({1280, 720}, {2.0f, 2.0f}); }
    SdlInput input;
};

TEST_F(SdlInputTest, AKeyTappedBetweenTwoFramesIsHeldForOneFrame) {
    input.Handle(Key(SDL_KEYDOWN, SDLK_k));
    input.Handle(Key(SDL_KEYUP, SDLK_k));
    input.Handle(Key(SDL_KEYDOWN, SDLK_F12));  // not a key the engine reports
    const auto k = static_cast<size_t>(KeyIndex(KeyCode::K));
    // The key is already up again by now, but the press must still show in one frame.
    EXPECT_TRUE(input.NextFrame().keys[k]);
    EXPECT_FALSE(input.NextFrame().keys[k]);
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(input.NextFrame().keys[static_cast<size_t>(KeyIndex(KeyCode::Escape))]);
}

TEST_F(SdlInputTest, TheMouseIsOneFingerInScreenPixelsFromTheLowerLeft) {
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    const InputFrame down = input.NextFrame();
    ASSERT_EQ(down.touches.size(), 1u);
    EXPECT_EQ(down.touches[0].phase, TouchPhase::Began);
    // The point (10, 20) doubles to the pixel (20, 40) from the top; turned to count from the
    // bottom, y is 720 - 40 = 680.
    EXPECT_EQ(down.touches[0].position, Vector2(20, 680));
    EXPECT_EQ(down.mousePosition, Vector2(20, 680));
    EXPECT_TRUE(down.mouseButtons[0]);
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 20));
    const InputFrame up = input.NextFrame();
    EXPECT_EQ(Phases(up.touches), std::vector<P>{P::Ended});
    EXPECT_FALSE(up.mouseButtons[0]);
}

// The wheel's notches add up until the next frame, which takes them; a touch screen's made-up
// wheel is left out.
TEST_F(SdlInputTest, TheWheelsNotchesSinceTheLastFrameComeWithTheNextOne) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1.0f;
    input.Handle(wheel);
    wheel.wheel.preciseX = 0.5f;
    wheel.wheel.preciseY = -2.0f;
    input.Handle(wheel);
    // The two events add up to 0 + 0.5 across and -1 - 2 = -3 down.
    EXPECT_EQ(input.NextFrame().mouseWheel, Vector2(0.5f, -3.0f));
    EXPECT_EQ(input.NextFrame().mouseWheel, Vector2(0.0f, 0.0f));
    // The event still holds the movement (0.5, -2), so a zero in the next frame can only mean that
    // it was left out.
    wheel.wheel.which = SDL_TOUCH_MOUSEID;
    input.Handle(wheel);
    EXPECT_EQ(input.NextFrame().mouseWheel, Vector2(0.0f, 0.0f));
}

TEST_F(SdlInputTest, TouchesPassThroughAndTheMouseCopiesOfThemAreLeftOut) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 3;
    finger.tfinger.fingerId = 9;
    // SDL gives finger positions as fractions of the window from the upper left: 0.25 × 1280 = 320
    // across, and 720 - 0.25 × 720 = 540 from the bottom.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    input.Handle(finger);
    // The point (160, 90) is the same place as the finger, as a real copy would be. Were it let
    // through, there would be a second touch and a held mouse button.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 160, 90, SDL_TOUCH_MOUSEID));
    const InputFrame frame = input.NextFrame();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].position, Vector2(320, 540));
    EXPECT_FALSE(frame.mouseButtons[0]);
}

TEST_F(SdlInputTest, PadButtonsBecomeTheJoystickButtonsTheGameReads) {
    // The joystick numbers are not SDL's own: X is 2 in SDL's list but 3 here. Casting the SDL
    // button to an index would therefore be wrong.
    struct Case {
        SDL_GameControllerButton button;
        size_t joystickButton;
    };
    for (const Case c : {Case{SDL_CONTROLLER_BUTTON_A, 0}, Case{SDL_CONTROLLER_BUTTON_B, 1}, Case{SDL_CONTROLLER_BUTTON_X, 3},
                         Case{SDL_CONTROLLER_BUTTON_Y, 4}, Case{SDL_CONTROLLER_BUTTON_START, 11}}) {
        input.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, c.button));
        const InputFrame frame = input.NextFrame();
        EXPECT_TRUE(frame.joystickButtons[c.joystickButton]) << c.joystickButton;
        // Exactly one button is down, so a press that also set a neighbouring number would fail.
        EXPECT_EQ(frame.joystickButtons.count(), 1u) << c.joystickButton;
        input.Handle(PadButton(SDL_CONTROLLERBUTTONUP, c.button));
        EXPECT_TRUE(input.NextFrame().joystickButtons.none());
    }
    // The pad's back button arrives as the Escape key, not as a joystick button.
    input.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK));
    EXPECT_TRUE(input.NextFrame().keys[static_cast<size_t>(KeyIndex(KeyCode::Escape))]);
}

// Horizontal runs from left to right and Vertical from up to down, from the stick, the pad's
// direction buttons or the keys, whichever is pushed furthest.
TEST_F(SdlInputTest, TheStickThePadsDirectionsAndTheKeysMoveTheAxes) {
    // The two ends of the stick's range differ by one in size, yet both must come out as a full 1
    // or -1.
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    InputFrame frame = input.NextFrame();
    EXPECT_FLOAT_EQ(frame.horizontal, 1.0f);
    EXPECT_FLOAT_EQ(frame.vertical, -1.0f);

    // A quarter push, weaker than the keys pressed below. Centring the other axis leaves the
    // direction button to decide Vertical alone.
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 8192));
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    input.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    input.Handle(Key(SDL_KEYDOWN, SDLK_RIGHT));
    input.Handle(Key(SDL_KEYDOWN, SDLK_d));
    frame = input.NextFrame();
    // Two keys for the same direction and the stick still give 1, not a sum.
    EXPECT_FLOAT_EQ(frame.horizontal, 1.0f);
    EXPECT_FLOAT_EQ(frame.vertical, 1.0f);

    input.Handle(Key(SDL_KEYUP, SDLK_RIGHT));
    input.Handle(Key(SDL_KEYUP, SDLK_d));
    input.Handle(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    input.Handle(Key(SDL_KEYDOWN, SDLK_w));
    frame = input.NextFrame();
    // The stick sent nothing new, but its quarter push is remembered and shows again once the keys
    // are up. The tolerance covers division by 32767 or 32768.
    EXPECT_NEAR(frame.horizontal, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(frame.vertical, -1.0f);
}

TEST_F(SdlInputTest, LosingTheFocusLetsGoOfEverything) {
    input.Handle(Key(SDL_KEYDOWN, SDLK_a));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    input.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    // This frame reports the touch as Began. Without it the frame after the focus loss would have
    // to report the beginning first, as with a quick tap, and not the end.
    input.NextFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(focus);
    const InputFrame frame = input.NextFrame();
    EXPECT_TRUE(frame.keys.none());
    EXPECT_TRUE(frame.joystickButtons.none());
    // The touch ends properly instead of just vanishing, so whoever follows it learns that it is
    // over.
    EXPECT_EQ(Phases(frame.touches), std::vector<P>{P::Ended});
}

TEST_F(SdlInputTest, APadThatGoesAwayLeavesNothingHeld) {
    input.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 5));
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768, 5));
    input.NextFrame();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removed pad this is the instance id, the same number its button and axis events carry.
    removed.cdevice.which = 5;
    input.Handle(removed);
    const InputFrame frame = input.NextFrame();
    EXPECT_TRUE(frame.joystickButtons.none());
    // No event ever centres the stick of a pad that is gone, so its last push has to be dropped
    // with the pad.
    EXPECT_EQ(frame.horizontal, 0.0f);
}

}  // namespace
}  // namespace engine
