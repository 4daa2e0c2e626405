#pragma once
// The shell launched with its screens, for tests that show screens through their creators and
// read the requests their buttons send: showing and hiding without the curtain, taps on buttons,
// the back key, and a table of buttons with the request each one sends.

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/ui/ShellFixture.h"

class ScreenRequestsTest : public ShellTest {
protected:
    using M = UI_Manage_Message;
    using Request = std::pair<M, M>;

    // A button of a screen (none: the back key) and the request it sends.
    struct ButtonCase {
        const char* name;
        M show;
        std::function<MyButton*()> button;
        Request expected;
        std::function<void()> before = [] {};
    };

    void SetUp() override {
        screens = &Launch();
        Frames(96);  // the launch's curtain change is over
    }
    void TearDown() override { AndroidZandorInteract::IsTVModeGame = false; }

    void Show(M message) {
        screens->HandleMessage(M::UMM_NULL, message);
        Frames(1);
        screens->requests.clear();
    }
    void Hide(M message) {
        screens->HandleMessage(message, M::UMM_NULL);
        Frames(1);
        screens->requests.clear();
    }
    void Tap(const MyButton* button) {
        ASSERT_NE(button, nullptr);
        const engine::Vector2 at = ScreenElements::ScreenRect(button->Owner())->Center();
        Touch(at, at);
    }
    void PressBack() {
        backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::Escape));
        Frames(2);
    }
    Request FirstRequest() const { return screens->requests.empty() ? Request{} : screens->requests.front(); }

    // Each case: shown, its button tapped (or the back key pressed), the first request checked,
    // the screen hidden again.
    void ExpectRequests(const std::vector<ButtonCase>& cases, const std::function<void()>& beforeEach = [] {}) {
        for (const ButtonCase& c : cases) {
            SCOPED_TRACE(c.name);
            beforeEach();
            c.before();
            Show(c.show);
            if (c.button) {
                Tap(c.button());
            } else {
                PressBack();
            }
            EXPECT_EQ(FirstRequest(), c.expected);
            Hide(c.expected.first);
        }
    }

    UI_Manage* screens = nullptr;
};
