#pragma once
// The league table: the 32 clubs in the stored table order with position, movement, flag, name,
// wins, draws, losses, goal difference and points, the user's club highlighted. Shown, its list
// fills the rows through the camera the creator hands over; in TV mode the rows get focus nodes
// and the table follows the focus. Back or the back key returns to the career screen.

#include "game/ui/screens/CompetitionScreen.h"

class UI_StandingItemList;
class UI_Standing_IJC;

class UI_Standing : public CompetitionScreen<UI_Standing> {
public:
    // Set on the template.
    UI_StandingItemList* uiStandingItemList = nullptr;
    MyButton* bt_Back = nullptr;
    UI_Standing_IJC* uiStandingIJC = nullptr;

protected:
    void OnCreated() override;
    std::vector<MyButton*> Buttons() const override { return {bt_Back}; }
    InputJoystickController* Controller() const override;
    void Fill(const UIShowArguments& arguments) override;
};
