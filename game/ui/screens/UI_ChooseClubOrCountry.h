#pragma once
// The club and country chooser in its two looks: the low one on the sliding strip of flags, the
// high one on the five-slot flag slider with the shown team's two kits, whose extra button brings
// the other kit to the front (for the look only; a match's kits are chosen on the kit screen).

#include "game/ui/screens/ClubOrCountryChooser.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"

class UI_ChooseClubOrCountry
    : public ClubOrCountryChooser<UI_ChooseClubOrCountry, UI_ChooseClubOrCountryList, UI_ChooseClubOrCountry_IJC> {};

class UI_ChooseClubOrCountry_HighLevel
    : public ClubOrCountryChooser<UI_ChooseClubOrCountry_HighLevel, UI_ChooseClubOrCountryList_HighLevel,
                                  UI_ChooseClubOrCountry_HighLevel_IJC> {
public:
    // Set on the template.
    MyButton* bt_ChangeClothes = nullptr;

protected:
    void OnCreated() override;
};
