#pragma once
// The hub of the club league between matches: the coming round with its two clubs (the home club
// first), a five-row extract of the table around the user's club, the exclamation mark while a
// free transfer-list refresh is waiting, and a light running round the Team Management button.
// Its buttons lead to Team Management, the fixtures, the full table, the kit selection (the next
// match) and, with Back or the back key, the main menu. On the first visit with tutorials on, a
// three-step tutorial points at Team Management, the next match and the table, the buttons off
// meanwhile.

#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/TutorialSteps.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine
class UI_CareerStandingList;
class UI_Career_IJC;
class UI_TeamManagementEffectManage;

class UI_Career : public CompetitionScreen<UI_Career> {
public:
    // The coming round, 1 to 31, of the stored season.
    static int ComingRound();

    void DealWithTutorial() { tutorial.DealWithTutorial(); }

    // Set on the template.
    engine::Object* guiTextureGanTan = nullptr;
    engine::TextLabel* RoundNumber = nullptr;
    engine::TextLabel* TeamName1 = nullptr;
    engine::TextLabel* TeamName2 = nullptr;
    engine::ScreenTexture* TeamFlag1 = nullptr;
    engine::ScreenTexture* TeamFlag2 = nullptr;
    MyButton* bt_TeamManagement = nullptr;
    MyButton* bt_Fixtures = nullptr;
    MyButton* bt_Standing = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_Next = nullptr;
    UI_CareerStandingList* uiCareerStandingList = nullptr;
    UI_TeamManagementEffectManage* uiTeamManagementEffectManage = nullptr;
    UI_Career_IJC* uiCareer_IJC = nullptr;

    TutorialSteps tutorial{TutorialScript{}};

protected:
    void OnCreated() override;
    void OnFrame() override;
    std::vector<MyButton*> Buttons() const override {
        return {bt_TeamManagement, bt_Fixtures, bt_Standing, bt_Back, bt_Next};
    }
    InputJoystickController* Controller() const override;
    void Fill(const UIShowArguments& arguments) override;

private:
    void ShowComingMatch();
};
