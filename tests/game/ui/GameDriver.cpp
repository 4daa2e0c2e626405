/*
 * Turns test steps into scripted touches and frames of the main loop. Elements and showing screens
 * are looked up afresh from the scene and the screen manager on each call, so an answer holds only
 * until the next frame runs. Frames is the one place that advances the loop: touches are pushed to
 * the input script first, and the frames run afterwards read them. A wait or tap that runs out of
 * frames returns a failed AssertionResult instead of stopping the test, so the caller has to check
 * it.
 */
#include "tests/game/ui/GameDriver.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"

namespace {

constexpr std::string_view kTutorialOverlay = "UI_Tutorial";

// Builds the tail of the failure messages: names joined by ", ", or a phrase when there is no
// manager or no screen, so a message never ends in nothing.
std::string ShowingList() {
    const UI_Manage* screens = UI_Manage::GetInstance();
    if (screens == nullptr) return "no screen manager";
    std::string list;
    for (const std::string& name : screens->ShowingScreens()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}

}  // namespace

engine::Object* GameDriver::Element(const std::string& path) {
    const size_t slash = path.find('/');
    // Only the first slash splits the path. Without one, npos makes substr take the whole text,
    // which is then the root's name.
    engine::Object* root = engine::Scene::Find(path.substr(0, slash));
    if (root == nullptr || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

bool GameDriver::Tappable(const engine::Object* element) {
    const MyButton* button = element != nullptr ? element->Get<MyButton>() : nullptr;
    return button != nullptr && element->IsActiveInHierarchy() && button->buttonState == ButtonState::Normal;
}

engine::Vector2 GameDriver::CentreOf(const engine::Object& element) { return ScreenElements::ScreenRect(element)->Center(); }

bool GameDriver::Showing(std::string_view screen) {
    const UI_Manage* screens = UI_Manage::GetInstance();
    if (screens == nullptr) return false;
    const std::vector<std::string> names = screens->ShowingScreens();
    return std::find(names.begin(), names.end(), screen) != names.end();
}

void GameDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) loop_.RunFrame();
}

::testing::AssertionResult GameDriver::Tap(const std::string& path) {
    // A button counts as up once it has taken touches for a whole frame: the frame a screen is
    // switched on in, it may still be busy with its own opening.
    for (int frame = 0, upFor = 0; upFor < 2; ++frame) {
        // A frame in which the button is missing or off puts the count back to 0, so the two
        // sightings must follow each other with one frame between them.
        upFor = Tappable(Element(path)) ? upFor + 1 : 0;
        if (upFor == 2) break;
        // Checked before a frame is run, so at most 200 frames run and the button is looked at 201
        // times.
        if (frame == kButtonWait) {
            return ::testing::AssertionFailure() << "no button to tap at \"" << path << "\" within " << kButtonWait
                                                 << " frames; showing: " << ShowingList();
        }
        Frames(1);
    }
    // No frame has run since Tappable held, so the element still exists here.
    const engine::Vector2 at = CentreOf(*Element(path));
    input_.Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
    input_.Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
    Frames(4);
    return ::testing::AssertionSuccess();
}

void GameDriver::Step(engine::TouchPhase phase, engine::Vector2 at) {
    input_.Push(engine::InputFrame().AddTouch(0, phase, at));
    Frames(1);
}

void GameDriver::Hold(engine::Vector2 at, int frames) {
    Step(engine::TouchPhase::Began, at);
    // No Ended follows, so the finger stays down until the caller steps one.
    for (int i = 0; i < frames; ++i) Step(engine::TouchPhase::Stationary, at);
}

::testing::AssertionResult GameDriver::WaitForScreen(std::string_view screen, int frameLimit) {
    for (int frame = 0; !Showing(screen); ++frame) {
        // A limit of 0 looks once and runs no frame. The limit is met by equality, so it must not
        // be negative.
        if (frame == frameLimit) {
            return ::testing::AssertionFailure() << "the screen \"" << screen << "\" did not come within " << frameLimit
                                                 << " frames; showing: " << ShowingList();
        }
        Frames(1);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameDriver::WaitUntilGone(std::string_view screen, int frameLimit) {
    for (int frame = 0; Showing(screen); ++frame) {
        if (frame == frameLimit) {
            return ::testing::AssertionFailure() << "the screen \"" << screen << "\" was still showing after " << frameLimit
                                                 << " frames";
        }
        Frames(1);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameDriver::StepTutorial(int hintLimit) {
    const engine::Vector2 middle{engine::Screen::width * 0.5f, engine::Screen::height * 0.5f};
    if (!WaitForScreen(kTutorialOverlay, kButtonWait)) {
        return ::testing::AssertionFailure() << "no tutorial came within " << kButtonWait << " frames; showing: " << ShowingList();
    }
    for (int touches = 0; Showing(kTutorialOverlay); ++touches) {
        // Showing is tested before the count, so an overlay that goes with the last allowed touch
        // still succeeds. Each round takes 4 frames, at most 32 for 8 touches.
        if (touches == hintLimit) {
            return ::testing::AssertionFailure() << "the tutorial still showed after " << hintLimit << " touches";
        }
        Step(engine::TouchPhase::Began, middle);
        Step(engine::TouchPhase::Ended, middle);
        Frames(2);
    }
    return ::testing::AssertionSuccess();
}
