#pragma once
// The all-teams grid in its four uses: the league club, the World Cup country, and the two sides
// of a friendly. A pick of team i moves both club and country choosers' start index to i and, in
// a friendly's use, that side of the selection; it then returns to the screen that opened the
// grid, as Back does. Back from a friendly's use keeps the pair the selection showed.

#include "game/ui/screens/CompetitionScreen.h"

namespace engine {
class Object;
}
class UI_ChooseClubOrCountryAllList;
class UI_ChooseClubOrCountryAll_IJC;

class UI_ChooseClubOrCountryAll : public UIScreenPattern<UI_ChooseClubOrCountryAll> {
public:
    // Team i taken from the grid.
    void Pick(int i);

    // Set on the template.
    UI_ChooseClubOrCountryAllList* uiClubOrCountryItemList = nullptr;
    UI_ChooseClubOrCountryAll_IJC* uiChooseClubOrCountryIJC = nullptr;
    engine::Object* objectTitleClub = nullptr;
    engine::Object* objectTitleCountry = nullptr;
    MyButton* bt_Back = nullptr;
    ChooseClubOrConutry chooseWitch = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;

private:
    // The way back to the screen that opened the grid.
    void Return();
};
