#pragma once
// Plays the game's screens as a user's finger would, through an input script: taps buttons found
// by their element paths ("UI_MainMenu/bt_League": a screen's root, then a child's name), steps
// first-visit tutorials with touches, and waits for screens by name. The waits fail the test
// naming what they waited for.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/MainLoop.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputScript.h"

namespace engine {
class Object;
}

class GameDriver {
public:
    // The frames a tap waits for its button to come up before it fails.
    static constexpr int kButtonWait = 200;

    // The loop's backend reads its input from `input`.
    GameDriver(engine::InputScript& input, engine::MainLoop& loop) : input_(input), loop_(loop) {}

    // The element at "Root/child", or the root itself; null when it does not exist.
    static engine::Object* Element(const std::string& path);
    // Whether the element is a button that shows and takes touches.
    static bool Tappable(const engine::Object* element);
    static engine::Vector2 CentreOf(const engine::Object& element);

    void Frames(int count);
    // A touch Began then Ended at the centre of the button's drawn rectangle, once it shows and
    // is on (within kButtonWait frames), then the frames a screen takes to read the click.
    ::testing::AssertionResult Tap(const std::string& path);
    // One frame with the finger in `phase` at `at`.
    void Step(engine::TouchPhase phase, engine::Vector2 at);
    // The finger put down at `at` and held there for `frames` frames more.
    void Hold(engine::Vector2 at, int frames);
    // Runs frames until `screen` is among the showing screens.
    ::testing::AssertionResult WaitForScreen(std::string_view screen, int frameLimit);
    // Runs frames until the screen is no longer showing.
    ::testing::AssertionResult WaitUntilGone(std::string_view screen, int frameLimit);
    // Answers a first-visit tutorial: while its overlay shows, a touch on the middle of the screen
    // moves it to its next hint; done when the overlay has gone (at most `hintLimit` touches).
    ::testing::AssertionResult StepTutorial(int hintLimit = 8);
    // Whether the screen of that name is showing.
    static bool Showing(std::string_view screen);

private:
    engine::InputScript& input_;
    engine::MainLoop& loop_;
};
