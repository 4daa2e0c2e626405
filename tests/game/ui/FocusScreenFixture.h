#pragma once
// A screen for the focus tests, as the screens with a focus graph run theirs: shown, it builds
// its focus in TV mode (else switches the controller off); each frame its buttons are on, the
// controller runs before the poll of its buttons, whose clicks it records by name. With a
// league table list it shows the list through its camera and names its rows after the clubs; the
// league table's controller hangs one node per row (with no button) under its rows' focus list.
//
// Fixture templates (tests/game/ui/fixtures/UIFocus/) are registered under paths of their own or
// under the paths the lists make their rows from.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputFrame.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Camera;
}
class InputJoystickButtonContainerList;
class InputJoystickController;
class MyButton;
class UI_StandingItemList;

class FocusFixtureScreen : public UIScreenPattern<FocusFixtureScreen> {
public:
    InputJoystickController* controller = nullptr;
    std::vector<MyButton*> buttons;
    UI_StandingItemList* standings = nullptr;
    engine::Camera* listCamera = nullptr;
    InputJoystickButtonContainerList* rowNodes = nullptr;

    std::vector<std::string> clicks;

protected:
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

private:
    void NameRows();
};

namespace focustest {

inline const std::filesystem::path kFixtures = FOOTBALL_FOCUS_FIXTURES_DIR;

// The screen's type and the fixture templates at their paths (the element files of
// fixtures/UIFocus/<file>.json).
void RegisterFocusFixtures();

// A walk over the FocusWalk screen on a TV box, one input frame a frame, from its start on Play:
// A; D and A; the stick right and A; the stick left and A; W into the league table at its row
// nearest Options (row 6, below the window: the table follows it), S to row 7 and W back to row 6,
// and A on the row, which presses nothing.
std::vector<engine::InputFrame> WalkFrames();
// The buttons the walk clicks, in order.
std::vector<std::string> WalkClicks();
// The row the walk ends on, and where the table then stands.
inline constexpr int kWalkEndRow = 6;
inline constexpr float kWalkEndOffset = 0.445f;

}  // namespace focustest
