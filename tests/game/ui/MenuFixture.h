#pragma once
// The front-end in the shell: a launched run whose host has an activity and has ended its launch
// wait, a local clock the test sets and moves, and taps, holds and the back key on screen
// elements.

#include <cstdint>
#include <utility>

#include "engine/core/Clock.h"
#include "game/ui/framework/UI_Manage.h"
#include "tests/game/ui/SetClock.h"
#include "tests/game/ui/ShellFixture.h"

class MyButton;

class MenuTest : public ShellTest {
protected:
    using M = UI_Manage_Message;
    using Request = std::pair<M, M>;

    void SetUp() override;
    void TearDown() override;

    void SetLocalTime(const engine::DateTime& now);
    void MoveClock(int64_t seconds);
    // The main menu shown over the background with its buttons live (the run's login check made).
    void OpenMenu();
    void Tap(const MyButton* button);
    // A finger held on the button for `seconds` of real time, then lifted on it.
    void Hold(const MyButton* button, float seconds);
    void PressBack();
    Request LastRequest() const;

    UI_Manage* screens = nullptr;
    menutest::SetClock* clock = nullptr;
};
