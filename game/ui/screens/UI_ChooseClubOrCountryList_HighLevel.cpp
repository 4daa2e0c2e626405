/*
 * Drives the flag slider, the kit pictures and the name label from one team number. Show loads the
 * pictures of all teams up front, so a step only exchanges pictures already held. MoveLeft and
 * MoveRight take the new number from the slider, keep it in listItemPara and refresh the rest
 * through SetCurrentInfo. The class-wide CurrentShowNumber is just the starting point of a
 * showing; steps do not write to it.
 */
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/ChangeThreeGUITexture.h"
#include "game/ui/framework/TeamPictures.h"

void UI_ChooseClubOrCountryList_HighLevel::Show(const LeftToRightIteamPara& para) {
    listItemPara = para;
    if (listItemPara.renderCamera != nullptr) listItemPara.renderCamera->SetViewport({0.32f, 0.2f, 0.34f, 0.2f});
    // A start of 40 becomes 31 and one of -1 becomes 0, which keeps the kit lookups below in
    // range.
    CurrentShowNumber = std::clamp(CurrentShowNumber, 0, kTeams - 1);
    listItemPara.currentShowNumber = CurrentShowNumber;
    const bool country = TeamPictures::ShowsCountries(listItemPara.chooseWhitch);
    std::vector<engine::TexturePtr> flags(kTeams);
    for (int i = 0; i < kTeams; ++i) {
        flags[static_cast<size_t>(i)] = TeamPictures::Flag(country, i);
        Clothes1[static_cast<size_t>(i)] = TeamPictures::Kit(country, i, 1);
        Clothes2[static_cast<size_t>(i)] = TeamPictures::Kit(country, i, 2);
    }
    if (guiChangeThreeGUITexture != nullptr) {
        // The slider gets its pictures before its Show, which starts from the given team.
        guiChangeThreeGUITexture->textures = std::move(flags);
        guiChangeThreeGUITexture->Show(CurrentShowNumber);
    }
    ShowCurrentClothes(CurrentShowNumber);
    // A new showing begins with the left picture, kit 1, in front.
    if (teamClothes != nullptr) teamClothes->Show(ShowWhichSide::Left);
    TeamPictures::ShowName(textCountryOrClubName, listItemPara.chooseWhitch, CurrentShowNumber);
}

void UI_ChooseClubOrCountryList_HighLevel::MoveLeft() {
    // The slider works out the new number, so without one the step is dropped and the name and
    // kits stay unchanged.
    if (guiChangeThreeGUITexture == nullptr) return;
    listItemPara.currentShowNumber = guiChangeThreeGUITexture->MoveLeft(listItemPara.currentShowNumber);
    SetCurrentInfo();
}

void UI_ChooseClubOrCountryList_HighLevel::MoveRight() {
    if (guiChangeThreeGUITexture == nullptr) return;
    listItemPara.currentShowNumber = guiChangeThreeGUITexture->MoveRight(listItemPara.currentShowNumber);
    SetCurrentInfo();
}

void UI_ChooseClubOrCountryList_HighLevel::SetCurrentInfo() {
    ShowCurrentClothes(listItemPara.currentShowNumber);
    TeamPictures::ShowName(textCountryOrClubName, listItemPara.chooseWhitch, listItemPara.currentShowNumber);
}

void UI_ChooseClubOrCountryList_HighLevel::ShowCurrentClothes(int index) {
    // An index outside 0 to 31 leaves the kits of the previous team on the switcher.
    if (index < 0 || index >= kTeams || teamClothes == nullptr) return;
    if (teamClothes->LeftClothes != nullptr) teamClothes->LeftClothes->SetTexture(Clothes1[static_cast<size_t>(index)]);
    if (teamClothes->RightClothes != nullptr) teamClothes->RightClothes->SetTexture(Clothes2[static_cast<size_t>(index)]);
}

void UI_ChooseClubOrCountryList_HighLevel::ChangeCurrentShowingClothes() {
    if (teamClothes != nullptr) teamClothes->ExchangeClothes();
}

