#pragma once
// The main menu's exit confirmation, which lives with the screen manager for the whole run. It
// has two pages: one beside the host's exit advert and a plain one, and follows the advert as it
// comes and goes. Each page has More games, Yes (the game quits 0.1 s later) and No; No and the
// back key close the dialog and hand the main menu its buttons back.

#include <vector>

#include "engine/core/Component.h"

class MyButton;
class UI_ExitGame_IJC;

namespace engine {
class Object;
class ScreenTexture;
}  // namespace engine

enum class ShowingState : int { ShowingSmallExit = 0, NotShowingSmallExit = 1 };

class UI_ExitTheGame : public engine::Component {
public:
    static constexpr float QuitDelaySeconds = 0.1f;

    // The dialog of the screen manager, or null.
    static UI_ExitTheGame* Find();

    void show();
    void hide();
    void SetCurrentState(ShowingState state);
    void SetButtonEnable(bool enable);
    // Quits the application.
    void EquitGame();
    bool IsShowing() const;
    ShowingState CurrentState() const { return currentShowingState; }

    // Set in the template.
    UI_ExitGame_IJC* uiExitGameIJC = nullptr;
    engine::Object* ShowingSmallExit = nullptr;
    engine::Object* NotShowingSmallExit = nullptr;
    MyButton* btMoreGame_Showing = nullptr;
    MyButton* btYes_Showing = nullptr;
    MyButton* btNo_Showing = nullptr;
    MyButton* btMoreGame_NotShowing = nullptr;
    MyButton* btYes_NotShowing = nullptr;
    MyButton* btNo_NotShowing = nullptr;
    std::vector<engine::ScreenTexture*> ShowingSmallExitGUI;
    std::vector<engine::ScreenTexture*> NotShowingSmallExitGUI;

protected:
    void OnFrame() override;

private:
    std::vector<MyButton*> Buttons() const;

    ShowingState currentShowingState = ShowingState::NotShowingSmallExit;
    // Yes was pressed: the quit is on its way and nothing else acts.
    bool quitting = false;
};
