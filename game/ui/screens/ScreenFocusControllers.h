#pragma once
// The focus controllers of the screens whose focus graph is the plain one of
// InputJoystickController: the graph and its start node come from the screen's template. What a
// screen adds of its own (the exit dialog's two pages, the main menu's offer button, the options'
// caller) comes with it; the pause screen's and the prompt's are beside their screens.

#include "game/ui/framework/InputJoystickController.h"
#include "game/ui/framework/WhichCallMe.h"

class InputJoystickButtonContainerList;
class InputJoystickButtonNode;

class UI_Help_IJC : public InputJoystickController {};                            // help
class UI_DailyReward_InputJoystickController : public InputJoystickController {}; // login award
class UI_LimitedTimeBuy_InputJoystickController : public InputJoystickController {};  // limited-time offer
class UI_Career_IJC : public InputJoystickController {};                          // career hub
class UI_ClubHintsShouldTraining_IJC : public InputJoystickController {};         // training hint
class UI_GroupStage_IJC : public InputJoystickController {};                      // World Cup group
class UI_GroupStageAll_IJC : public InputJoystickController {};                   // World Cup bracket
class UI_ChooseClubOrCountry_IJC : public InputJoystickController {};             // club or country chooser
class UI_ChooseClubOrCountry_HighLevel_IJC : public InputJoystickController {};   // the chooser, high level
class UI_SelectTeams_IJC : public InputJoystickController {};                     // quick-play selection
class UI_ChooseKits_IJC : public InputJoystickController {};                      // kit selection
class UI_GameOver_IJC : public InputJoystickController {};                        // game over
class UI_GameOverShowCoins_IJC : public InputJoystickController {};               // reward screens

// The main menu's: the offer's node takes the focus only while the offer's button shows.
class UI_MainMenu_InputJoystickController : public InputJoystickController {
public:
    void SetLimtiedTimeBuyEnable(bool enable);

    // Set on the template.
    InputJoystickButtonNode* bt_LimitedTimeBuy = nullptr;
};

// The options': opened from the pause screen, the top-level lists 0, 1, 5 and 6 (the controls
// that do nothing in a match) cannot take the focus.
class UI_Options_InputJoystickController : public InputJoystickController {
public:
    void CreateButtonRelative(WhichCallMe whichCallMe);
};

// The exit dialog's: one top-level list per page; only the shown page's takes the focus.
class UI_ExitGame_IJC : public InputJoystickController {
public:
    void CreateButtonRelative() override;
    void ShowingSmallScreen(bool showingSmall);

    // Set on the template.
    InputJoystickButtonNode* startNotFocusNode = nullptr;
};
