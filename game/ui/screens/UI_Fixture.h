#pragma once
// The user's season as a grid of its 31 rounds, four to a line: the two clubs with their flags,
// the home side on the left, and the score once the round is played. In TV mode every round gets
// a focus node and the grid scrolls to the focused round. Back or the back key returns to the
// career screen. Switching the buttons on or off leaves Back's state as it is.

#include "game/ui/screens/CompetitionScreen.h"

class UI_FixtureItemList;
class UI_Fixture_IJC;

class UI_Fixture : public CompetitionScreen<UI_Fixture> {
public:
    // Set on the template.
    UI_FixtureItemList* uiFixtureList = nullptr;
    MyButton* bt_Back = nullptr;
    UI_Fixture_IJC* uiFixtureIJC = nullptr;

protected:
    void OnCreated() override;
    std::vector<MyButton*> Buttons() const override { return {}; }
    InputJoystickController* Controller() const override;
    void Fill(const UIShowArguments& arguments) override;
};
