#pragma once
// The training hint after disappointing league results: Cancel (or the back key) returns to the
// career screen, Store opens the Store's training cards with its Back leading to the career
// screen, Transfers opens the transfer market with its Back leading to the career screen. Its
// creator builds and destroys it; its focus graph is built at its first frame in TV mode.

#include "game/ui/screens/CompetitionScreen.h"

class UI_ClubHintsShouldTraining_IJC;

class UI_Club_HintsShouldTraning : public CompetitionScreen<UI_Club_HintsShouldTraning> {
public:
    // Set on the template.
    MyButton* bt_Cancel = nullptr;
    MyButton* bt_Store = nullptr;
    MyButton* bt_Transfer = nullptr;
    UI_ClubHintsShouldTraining_IJC* uiClubHintsShouldTrainingIJC = nullptr;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    std::vector<MyButton*> Buttons() const override { return {bt_Cancel, bt_Store, bt_Transfer}; }
    InputJoystickController* Controller() const override;
    // Showing only activates the screen.
    void OnShow(const UIShowArguments&) override {}
    void Fill(const UIShowArguments&) override {}
};
