#pragma once
// One cell of the all-teams grid: its background (which the TV focus tints), a club-flag and a
// country-flag part of which only the use's own shows, the name, and the cell's button.

#include "game/ui/framework/ChooseClubOrConutry.h"
#include "game/ui/framework/TopToDownList.h"

namespace engine {
class TextLabel;
}
class UI_ChooseClubOrCountryAllList;

class UI_ChooseClubOrCountryAllItem : public TopToDownListItem {
public:
    // Shows team `index` as the use shows it: its flag and its name.
    void SetTeam(ChooseClubOrConutry use, int index);

    UI_ChooseClubOrCountryAllList* uiChooseClubOrCountryAllList = nullptr;
    // Set on the template.
    engine::Object* objectBackGround = nullptr;
    engine::Object* objectFrontCountryFlag = nullptr;
    engine::Object* objectFrontTeamFlag = nullptr;
    engine::Object* objectName = nullptr;
    engine::TextLabel* guiTextName = nullptr;
    engine::ScreenTexture* guiTextureCountryFlag = nullptr;
    engine::ScreenTexture* guiTextureTeamFlag = nullptr;
    ChooseClubOrConutry ChooseWitch = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;
    int ItemIndex = 0;

protected:
    void ApplyLook() override;
};
