#pragma once
// One team of the low club and country chooser's strip: a club-flag part and a country-flag part,
// of which only the purpose's own is shown.

#include "game/ui/framework/ChooseClubOrConutry.h"
#include "game/ui/framework/ScrollingListItem.h"

class UI_ChooseClubOrCountryItem : public ScrollingListItem {
public:
    static constexpr const char* kTemplate = "UIPrefab/UI_ChooseClubOrCountryItem";

    // Loads the purpose's flag of team `index` and hides the other part; returns that flag.
    engine::ScreenTexture* SetTeam(ChooseClubOrConutry purpose, int index);

    // Set on the template.
    engine::Object* objectFrontCountryFlag = nullptr;
    engine::Object* objectFrontTeamFlag = nullptr;
    engine::ScreenTexture* guiTextureCountryFlag = nullptr;
    engine::ScreenTexture* guiTextureTeamFlag = nullptr;
    ChooseClubOrConutry ChooseWitch = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;
    int ItemIndex = 0;

protected:
    void ApplyLook() override;
};
