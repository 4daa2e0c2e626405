/*
 * Dresses one grid cell for its use. SetTeam loads just the flag picture needed and stores the use
 * before calling ApplyLook, which reads it back to decide which flag part to hide.
 */
#include "game/ui/screens/UI_ChooseClubOrCountryAllItem.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/TeamPictures.h"

void UI_ChooseClubOrCountryAllItem::SetTeam(ChooseClubOrConutry use, int index) {
    ChooseWitch = use;
    ItemIndex = index;
    const bool country = TeamPictures::ShowsCountries(use);
    if (engine::ScreenTexture* flag = country ? guiTextureCountryFlag : guiTextureTeamFlag)
        flag->SetTexture(TeamPictures::Flag(country, index));
    TeamPictures::ShowName(guiTextName, use, index);
    ApplyLook();
}

void UI_ChooseClubOrCountryAllItem::ApplyLook() {
    const bool country = TeamPictures::ShowsCountries(ChooseWitch);
    // Parts are only switched off here, so the needed one must already be active.
    if (engine::Object* other = country ? objectFrontTeamFlag : objectFrontCountryFlag) other->SetActive(false);
}
