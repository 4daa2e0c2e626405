#pragma once
// The kit screen, on the way into every match. Shown, it settles the match: the opponent (the
// league's next fixture, the cup's next opponent, the friendly's chosen club), the home side (the
// fixture's for the league, a fresh draw for the cup and the friendly), which kicks off first and
// stands in the left panel. Each panel shows its side's flag, name, home or away label and both
// kits on a switcher, kit 1 in front. Next stores the kits in front (the user's and the
// opponent's, by mode) and opens My Squad; Back returns by mode (and cup stage). The host's
// feature view is up while the screen shows (its creator closes it when hiding the screen).

#include <vector>

#include "game/data/GameMode.h"
#include "game/ui/screens/CompetitionScreen.h"

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine
class ChangeTextureGraduateDisapear;
class UI_ChooseKits_IJC;

class UI_ChooseKits : public CompetitionScreen<UI_ChooseKits> {
public:
    // Set on the template.
    UI_ChooseKits_IJC* uiChooseKitsIJC = nullptr;
    ChangeTextureGraduateDisapear* uiLeftChangeClothes = nullptr;
    ChangeTextureGraduateDisapear* uiRightChangeClothes = nullptr;
    std::vector<engine::ScreenTexture*> HomeAway;
    MyButton* bt_Back = nullptr;
    MyButton* bt_Next = nullptr;
    MyButton* bt_LeftLeft = nullptr;
    MyButton* bt_LeftMiddle = nullptr;
    MyButton* bt_LeftRight = nullptr;
    MyButton* bt_RightLeft = nullptr;
    MyButton* bt_RightMiddle = nullptr;
    MyButton* bt_RightRight = nullptr;
    engine::ScreenTexture* guiLeftTeamFlag = nullptr;
    engine::ScreenTexture* guiRightTeamFlag = nullptr;
    engine::TextLabel* textLeftTeamName = nullptr;
    engine::TextLabel* textRightTeamName = nullptr;
    engine::ScreenTexture* guiLeftTeamClothes1 = nullptr;
    engine::ScreenTexture* guiLeftTeamClothes2 = nullptr;
    engine::ScreenTexture* guiRightTeamClothes1 = nullptr;
    engine::ScreenTexture* guiRightTeamClothes2 = nullptr;
    engine::ScreenTexture* LeftTeamHomeAway = nullptr;
    engine::ScreenTexture* RightTeamHomeAway = nullptr;

    GameMode gameMode = GM_Club;
    int leftTeamNumber = 0;
    int rightTeamNumber = 0;
    bool isMyTeamServe = true;

protected:
    void OnCreated() override;
    std::vector<MyButton*> Buttons() const override;
    InputJoystickController* Controller() const override;
    void Fill(const UIShowArguments& arguments) override;

private:
    // Decides and stores the opponent and the home side of the stored mode.
    void SettleMatch();
    void ShowPanels();
    void Back();
    void Next();
};
