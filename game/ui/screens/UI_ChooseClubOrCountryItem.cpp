/*
 * Gives one strip item its team's flag. SetTeam stores the purpose before ApplyLook, which needs
 * it to pick the part to hide.
 */
#include "game/ui/screens/UI_ChooseClubOrCountryItem.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/TeamPictures.h"

engine::ScreenTexture* UI_ChooseClubOrCountryItem::SetTeam(ChooseClubOrConutry purpose, int index) {
    ChooseWitch = purpose;
    ItemIndex = index;
    const bool country = TeamPictures::ShowsCountries(purpose);
    engine::ScreenTexture* flag = country ? guiTextureCountryFlag : guiTextureTeamFlag;
    if (flag != nullptr) flag->SetTexture(TeamPictures::Flag(country, index));
    ApplyLook();
    // Null when the template has no flag for this purpose; the strip list's SetUpItem passes that
    // on.
    return flag;
}

void UI_ChooseClubOrCountryItem::ApplyLook() {
    const bool country = TeamPictures::ShowsCountries(ChooseWitch);
    if (engine::Object* other = country ? objectFrontTeamFlag : objectFrontCountryFlag) other->SetActive(false);
}
