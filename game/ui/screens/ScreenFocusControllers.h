#pragma once
// The focus controllers of the screens whose focus graph is the plain one of
// InputJoystickController: the graph and its start node come from the screen's template. What a
// screen adds of its own (the exit dialog's two pages, the main menu's offer button, the options'
// caller) comes with it; the pause screen's and the prompt's are beside their screens.

#include "game/ui/framework/InputJoystickController.h"

class UI_Help_IJC : public InputJoystickController {};                            // help
class UI_Options_InputJoystickController : public InputJoystickController {};     // options
class UI_ExitGame_IJC : public InputJoystickController {};                        // exit dialog
class UI_MainMenu_InputJoystickController : public InputJoystickController {};    // main menu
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
