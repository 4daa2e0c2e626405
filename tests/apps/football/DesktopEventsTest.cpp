// The game launched on the offscreen desktop backend and played through SDL's own event queue, as
// a player's mouse, keyboard and game pad reach it: a click on Friendly opens the team selection,
// under --tv the direction keys and K (or a pad's stick and A) move the menu's focus and press it,
// and Escape goes back. Screens are waited for by frame counts, never by wall time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/football/GameLaunch.h"
#include "apps/football/ScreenTaps.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_ExitTheGame.h"
#include "game/ui/screens/UI_LoginAward.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/support/TempFolder.h"

namespace football {
namespace {

// Enough for the launch and loading scenes and the curtain, or for one screen to follow another;
// a screen that has not come within it is not coming.
constexpr int kFrameLimit = 600;

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

SDL_Event MouseEvent(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The main menu has switched its buttons on, after the launch and its first checks.
bool MenuTakesInput() {
    const UI_MainMenu* menu = UI_MainMenu::GetInstance();
    return menu != nullptr && !menu->ShouldEnableButton && menu->bt_Enable &&
           menu->bt_Friendiy->buttonState != ButtonState::Disable;
}

// The button whose focus node shows the focus, or "none".
std::string FocusedButton() {
    for (const InputJoystickButtonNode* node : engine::Scene::FindComponents<InputJoystickButtonNode>())
        if (node->Owner().IsActiveInHierarchy() && node->CurrentButtonState() == InputJoystickButtonState::FocusState)
            return node->button ? node->button->Owner().Name() : node->Owner().Name();
    return "none";
}

bool ExitDialogShowing() {
    const UI_ExitTheGame* exit = UI_ExitTheGame::Find();
    return exit != nullptr && exit->IsShowing();
}

// A game pad of SDL's own: the standard stick axes and buttons of SDL's game-controller layer.
// Its values reach the game with the next frame's events. SDL keeps a pad's events from a program
// none of whose windows has the keyboard focus, and an offscreen window never has it: here they
// are let through.
class VirtualPad {
public:
    VirtualPad() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
        joysticks_ = true;
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        if (joysticks_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const { return joystick_ != nullptr; }
    // Down is positive, as on a real stick.
    void StickY(Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, value); }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    }

private:
    bool joysticks_ = false;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class DesktopEventsTest : public engine::testing::DesktopBackendTest {
protected:
    ~DesktopEventsTest() override {
        launch_.reset();
        loop_.reset();
        backend_.reset();
    }

    // The game's launch on a fresh data folder, run until the main menu takes input. Each test
    // is a run of its own, with the run's one login-award check still to come.
    void LaunchToTheMainMenu(bool tv) {
        UI_MainMenu::IsFirstTimeLogin = true;
        backend_ = OpenBackend(800, 480);
        ASSERT_TRUE(backend_);
        loop_.emplace(*backend_);
        PlayOptions options;
        options.tv = tv;
        options.dataDir = data_.Path().string();
        launch_.emplace(options);
        WaitForMenu();
    }

    // Runs frames until `reached` holds, at most kFrameLimit; false when it never did.
    bool RunUntil(const std::function<bool()>& reached) {
        for (int frame = 0; frame < kFrameLimit && !reached(); ++frame)
            if (!loop_->RunFrame()) break;
        return reached();
    }

    // After a failed wait the later ones wait no more, so that one missing screen does not cost
    // each of them its limit.
    void WaitFor(const std::string& what, const std::function<bool()>& reached) {
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil(reached)) << "no " << what << " within " << kFrameLimit << " frames; screens showing: "
                                       << Joined(Showing());
    }

    // Until the screens are the ones showing and the last has switched its buttons on.
    template <class Screen>
    void WaitForScreen(const std::vector<std::string>& screens) {
        WaitFor(Joined(screens) + " taking input", [&] {
            const Screen* screen = Screen::GetInstance();
            return Showing() == screens && screen != nullptr && screen->bt_Enable;
        });
    }

    void WaitForSelection() { WaitForScreen<UI_SelectTeams>({"UI_SelectTeams"}); }

    void WaitForMenu() {
        WaitForScreen<UI_MainMenu>({"UI_MainMenu"});
        WaitFor("main menu taking input", MenuTakesInput);
    }

    // Back on the menu, the day's login award opens over it (the award of a fresh install's first
    // day is due); Escape closes it.
    void CloseTheLoginAward() {
        WaitForScreen<UI_LoginAward>({"UI_MainMenu", "UI_LoginAward"});
        Tap(SDLK_ESCAPE);
        WaitForMenu();
    }

    static std::vector<std::string> Showing() {
        const UI_Manage* screens = UI_Manage::GetInstance();
        return screens ? screens->ShowingScreens() : std::vector<std::string>{};
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(loop_->RunFrame()) << "the game quit";
    }

    // A left click at the centre of the element's picture: the pointer moves there and the
    // button goes down, then up a frame later or, a quick click, before the next frame begins.
    // On the offscreen driver a window point is a pixel, from the top left.
    void Click(const std::string& element, bool quick = false) {
        const engine::Object* target = FindTapTarget(element);
        ASSERT_NE(target, nullptr) << element;
        const engine::Vector2 point = TapPoint(*target);
        const int x = static_cast<int>(point.x);
        const int y = engine::Screen::height - static_cast<int>(point.y);
        Push(MouseEvent(SDL_MOUSEMOTION, x, y));
        Push(MouseEvent(SDL_MOUSEBUTTONDOWN, x, y));
        if (!quick) Frames(1);
        Push(MouseEvent(SDL_MOUSEBUTTONUP, x, y));
        Frames(quick ? 2 : 1);
    }

    void Press(VirtualPad& pad, SDL_GameControllerButton button) {
        pad.Button(button, true);
        Frames(1);
        pad.Button(button, false);
        Frames(1);
    }

    void Tap(SDL_Keycode key) {
        Push(KeyEvent(SDL_KEYDOWN, key));
        Frames(1);
        Push(KeyEvent(SDL_KEYUP, key));
        Frames(1);
    }

    std::unique_ptr<engine::SdlBackend> backend_;
    std::optional<engine::MainLoop> loop_;
    std::optional<GameLaunch> launch_;

private:
    const testsupport::TempFolder data_;
};

TEST_F(DesktopEventsTest, AClickOnFriendlyOpensTheSelectionEscapeGoesBackAndNoClosesTheExitDialog) {
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu(false));
    Click("UI_MainMenu/bt_Friendiy", true);
    WaitForSelection();
    Tap(SDLK_ESCAPE);
    CloseTheLoginAward();
    EXPECT_FALSE(ExitDialogShowing());
    Tap(SDLK_ESCAPE);
    WaitFor("exit dialog taking input", [] {
        return ExitDialogShowing() && UI_ExitTheGame::Find()->btNo_NotShowing->buttonState != ButtonState::Disable;
    });
    Click("btNo_NotShowing");
    WaitFor("main menu after No", [] { return !ExitDialogShowing() && MenuTakesInput(); });
}

// The menu's focus graph: League, World Cup, Friendly down the left; More games, Options and the
// offer (not shown on a first launch) down the right, a move across keeping the row where it can.
TEST_F(DesktopEventsTest, UnderTvTheDirectionKeysMoveTheFocusKPressesItAndEscapeGoesBack) {
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu(true));
    EXPECT_EQ(FocusedButton(), "bt_League");
    Tap(SDLK_s);
    EXPECT_EQ(FocusedButton(), "bt_WorldCup");
    // Held down while the keyboard repeats it, S moves the focus once.
    Push(KeyEvent(SDL_KEYDOWN, SDLK_s));
    Frames(1);
    EXPECT_EQ(FocusedButton(), "bt_Friendiy");
    for (int repeat = 0; repeat < 3; ++repeat) {
        Push(KeyEvent(SDL_KEYDOWN, SDLK_s, 1));
        Frames(1);
    }
    Push(KeyEvent(SDL_KEYUP, SDLK_s));
    Frames(1);
    EXPECT_EQ(FocusedButton(), "bt_Friendiy");
    Tap(SDLK_d);
    EXPECT_EQ(FocusedButton(), "bt_Options");
    Tap(SDLK_a);
    EXPECT_EQ(FocusedButton(), "bt_WorldCup");
    Tap(SDLK_s);
    EXPECT_EQ(FocusedButton(), "bt_Friendiy");
    Tap(SDLK_k);
    WaitForSelection();
    Tap(SDLK_ESCAPE);
    CloseTheLoginAward();
    // On a TV box the back key on the main menu ends the game.
    Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(RunUntil([this] { return loop_->IsStopped(); })) << "the game did not quit";
}

// A pad plugged in before the game starts, or once its menu shows, is opened: its stick moves
// the focus once per push from the centre, A presses, and Back is the back key.
class DesktopPadTest : public DesktopEventsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DesktopPadTest, UnderTvThePadMovesTheFocusAndPresses) {
    const bool beforeLaunch = GetParam();
    std::optional<VirtualPad> pad;
    if (beforeLaunch) pad.emplace();
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu(true));
    if (!beforeLaunch) pad.emplace();
    if (!pad->Attached()) GTEST_SKIP() << "SDL attaches no virtual game pad here: " << SDL_GetError();
    Frames(1);
    EXPECT_EQ(FocusedButton(), "bt_League");
    pad->StickY(32767);
    Frames(3);
    EXPECT_EQ(FocusedButton(), "bt_WorldCup");
    pad->StickY(0);
    Frames(1);
    pad->StickY(32767);
    Frames(1);
    EXPECT_EQ(FocusedButton(), "bt_Friendiy");
    pad->StickY(0);
    Press(*pad, SDL_CONTROLLER_BUTTON_A);
    WaitForSelection();
    Press(*pad, SDL_CONTROLLER_BUTTON_BACK);
    WaitForScreen<UI_LoginAward>({"UI_MainMenu", "UI_LoginAward"});
}

INSTANTIATE_TEST_SUITE_P(PluggedIn, DesktopPadTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BeforeTheLaunch" : "OnceTheMenuShows"; });

}  // namespace
}  // namespace football
