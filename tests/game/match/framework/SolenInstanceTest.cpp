/*
 * Checks which screen component its type reports as the registered instance. Each test adds
 * screens to fresh scene objects, destroys those objects again and reads GetInstance after every
 * step. Destruction has to take effect at once, because the first test replaces a screen inside a
 * single frame callback.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/match/framework/SolenInstance.h"

namespace {

class UI_TestScreen : public SolenInstance<UI_TestScreen> {};

// Runs an action in its frame callback, as a screen manager switching screens would.
class FrameAction : public engine::Component {
public:
    std::function<void()> action;

protected:
    void OnFrame() override {
        if (action) action();
        // Cleared so that the action runs once. Otherwise the second RunFrame in the test would
        // hide and show the screen again.
        action = nullptr;
    }
};

class SolenInstanceTest : public ::testing::Test {
protected:
    static UI_TestScreen* Show() { return engine::Scene::CreateObject("UI_TestScreen")->Add<UI_TestScreen>(); }
    static void Hide(UI_TestScreen* screen) { engine::Scene::Destroy(&screen->Owner()); }

    engine::HeadlessBackend backend;
    // Declared after the backend because it is built from it.
    engine::MainLoop loop{backend};
};

TEST_F(SolenInstanceTest, HidingAndShowingInOneFrameLeavesTheNewScreenRegistered) {
    UI_TestScreen* shown = Show();
    EXPECT_EQ(UI_TestScreen::GetInstance(), shown);

    auto* manager = engine::Scene::CreateObject("Manager")->Add<FrameAction>();
    manager->action = [&] {
        Hide(shown);
        EXPECT_EQ(UI_TestScreen::GetInstance(), nullptr);
        shown = Show();
    };
    loop.RunFrame();
    EXPECT_EQ(UI_TestScreen::GetInstance(), shown);
    // The action is gone by now, so a belated clean-up of the old screen would show up here as a
    // lost registration.
    loop.RunFrame();
    EXPECT_EQ(UI_TestScreen::GetInstance(), shown);
}

TEST_F(SolenInstanceTest, ALaterDuplicateIsNotRegisteredButItsDestructionClearsTheInstance) {
    UI_TestScreen* first = Show();
    UI_TestScreen* second = Show();
    EXPECT_EQ(UI_TestScreen::GetInstance(), first);
    Hide(second);
    EXPECT_EQ(UI_TestScreen::GetInstance(), nullptr);
    Hide(first);
    EXPECT_EQ(UI_TestScreen::GetInstance(), nullptr);
}

}  // namespace
