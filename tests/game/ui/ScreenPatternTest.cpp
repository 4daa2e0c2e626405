// The screen pattern's input.
#include "game/ui/framework/UIScreen.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/ui/framework/UI_Manage_Message.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using M = UI_Manage_Message;

// A screen with two inputs, both given every frame: the first does what the test says.
class TwoButtons : public UIScreenPattern<TwoButtons> {
public:
    std::function<void()> first = [] {};
    int secondHandled = 0;

protected:
    void OnCreated() override {
        UIScreenPattern::OnCreated();
        inputs = {{[] { return true; }, [this] { first(); }}, {[] { return true; }, [this] { ++secondHandled; }}};
    }
};

// A screen whose input switched it off or hid it handles nothing more in that frame.
TEST_F(ShellTest, AScreenTestsItselfAgainBeforeEachInput) {
    TwoButtons* screen = engine::Scene::CreateObject("TwoButtons")->Add<TwoButtons>();
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1);
    screen->first = [screen] { screen->DisableButtons(); };
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1);
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1) << "switched off, it polls nothing";
    screen->EnableButtons();
    screen->first = [screen] { screen->Hide(); };
    Frames(1);
    EXPECT_EQ(screen->secondHandled, 1);
    EXPECT_FALSE(screen->IsShowing());
}

}  // namespace
