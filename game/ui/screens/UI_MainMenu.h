#pragma once
// A stand-in for the main menu until the real one comes: the game's title and one button,
// bt_League, whose click plays the league match the store describes, through "GameLoading". In
// TV mode its focus graph holds that one button, which the remote's A presses. Like the real menu
// it runs the host's launch wait: it is shown with its button off, takes no input until the wait
// is over and then switches the button on once, dropping a click made meanwhile.

#include "game/ui/framework/UIScreen.h"

class MyButton;
class UI_MainMenu_InputJoystickController;

class UI_MainMenu : public UIScreenPattern<UI_MainMenu> {
public:
    void EnableButtons() override;
    void DisableButtons() override;

    // Set in the template.
    MyButton* bt_League = nullptr;
    UI_MainMenu_InputJoystickController* uiMainMenuIJC = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool LeagueChosen() const;
    void PlayLeagueMatch();

    bool ShouldEnableButton = true;
};
