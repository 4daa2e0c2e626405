#pragma once
// The quick-play team selection: the user's club on the left carousel, the opponent on the right,
// and the match length (the half-length option). Whoever opens it for a new friendly sets
// shouldRangeNumber, so that it shows a random pair (possibly one club twice); the all-teams grid
// clears it and changes one side. Next stores the pair and the left club's initial record as the
// user's friendly squad, then opens the kit screen; Back returns to the main menu.

#include "game/ui/screens/CompetitionScreen.h"

class GUITextureGradualChange;
class UI_SelectTeamsList;
class UI_SelectTeams_IJC;

class UI_SelectTeams : public CompetitionScreen<UI_SelectTeams> {
public:
    static inline bool shouldRangeNumber = true;
    static inline int leftTeamShowNumber = 0;
    static inline int rightTeamShowNumber = 0;

    // Set on the template.
    UI_SelectTeams_IJC* uiSelectTeamsIJC = nullptr;
    GUITextureGradualChange* ChooseTimeGUITexture = nullptr;
    UI_SelectTeamsList* uiLeftTeamList = nullptr;
    UI_SelectTeamsList* uiRightTeamList = nullptr;
    MyButton* bt_Next = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_ChooseLeftTeamLeft = nullptr;
    MyButton* bt_ChooseLeftTeamRight = nullptr;
    MyButton* bt_ChooseRightTeamLeft = nullptr;
    MyButton* bt_ChooseRightTeamRight = nullptr;
    MyButton* bt_ChooseTimeLeft = nullptr;
    MyButton* bt_ChooseTimeRight = nullptr;
    MyButton* bt_ChooseLeftTeam = nullptr;
    MyButton* bt_ChooseRightTeam = nullptr;

protected:
    void OnCreated() override;
    std::vector<MyButton*> Buttons() const override;
    InputJoystickController* Controller() const override;
    void Fill(const UIShowArguments& arguments) override;

private:
    // The length chooser one picture on or back, the index stored as the half-length option.
    void StepLength(bool forward);
    // The carousel's next club (its MoveLeft) or previous club (its MoveRight).
    static void Step(UI_SelectTeamsList* list, bool toNextClub);
    // Both carousels' shown clubs into the class-wide values.
    void KeepShownPair();
};
