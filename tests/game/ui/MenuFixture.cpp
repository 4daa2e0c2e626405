/*
 * Starts the game's shell under a clock the test controls and drives its menus by scripted touches
 * and keys. SetUp installs the clock, launches and lets the opening curtain finish; OpenMenu then
 * shows the main menu and forgets earlier requests and host calls. Taps, holds and the back key
 * queue input and run the frames that consume it, after which LastRequest tells what the screens
 * asked for.
 */
#include "tests/game/ui/MenuFixture.h"

#include <cmath>
#include <memory>

#include "engine/input/InputFrame.h"
#include "game/data/GameData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/screens/UI_MainMenu.h"

void MenuTest::SetUp() {
    auto source = std::make_unique<menutest::SetClock>();
    // The raw pointer is kept because ownership moves to the engine's clock on the next line; it
    // serves only until TearDown removes the source.
    clock = source.get();
    engine::Clock::SetSource(std::move(source));
    SetLocalTime({2026, 3, 2, 10, 0, 0});
    host.Answers().runTimeSeconds = 10.0f;  // the host's launch wait is long over
    screens = &Launch();
    Frames(96);  // the launch's curtain change is over
    GameData::SaveSettingTutorials(false);
    GameData::SaveIsFirstTimeStartGameForEveryDayLogin(false);
}

void MenuTest::TearDown() { engine::Clock::SetSource(nullptr); }

void MenuTest::SetLocalTime(const engine::DateTime& now) { clock->ticks = now.ToTicks(); }

void MenuTest::MoveClock(int64_t seconds) { clock->ticks += seconds * engine::Clock::kTicksPerSecond; }

void MenuTest::OpenMenu() {
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIMainMenu);
    Frames(4);
    screens->requests.clear();
    host.ClearCalls();
}

void MenuTest::Tap(const MyButton* button) {
    ASSERT_NE(button, nullptr);
    const engine::Vector2 at = ScreenElements::ScreenRect(button->Owner())->Center();
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
    Frames(3);
}

void MenuTest::Hold(const MyButton* button, float seconds) {
    ASSERT_NE(button, nullptr);
    const engine::Vector2 at = ScreenElements::ScreenRect(button->Owner())->Center();
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
    // The hold becomes a number of frames, rounded to the nearest: with frames of 1/60 s, half a
    // second is 30.
    const int held = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < held; ++i)
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Stationary, at));
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
    Frames(held + 4);
}

void MenuTest::PressBack() {
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::Escape));
    Frames(2);
}

// With no request recorded, a default one is returned.
MenuTest::Request MenuTest::LastRequest() const {
    return screens->requests.empty() ? Request{} : screens->requests.back();
}
