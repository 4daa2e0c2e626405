/*
 * Sets up the strip from its owner's record and leaves the sliding to the base class. Show settles
 * the start number before the items are created, and SetUpItem gives an item its team.
 */
#include "game/ui/screens/UI_ChooseClubOrCountryList.h"

#include "engine/render/Camera.h"
#include "game/ui/screens/UI_ChooseClubOrCountryItem.h"

LeftToRightIteamPara UI_ChooseClubOrCountryList::Layout(ChooseClubOrConutry purpose, engine::Camera* renderCamera) {
    return {.IteamSpacing = kSpacing, .ItemNumber = kTeams, .chooseWhitch = purpose, .renderCamera = renderCamera};
}

void UI_ChooseClubOrCountryList::Show(const LeftToRightIteamPara& para) {
    listItemPara = para;
    if (listItemPara.renderCamera != nullptr) listItemPara.renderCamera->SetViewport({0.358f, 0.1f, 0.27f, 0.8f});
    // The corrected number is stored back, so the next showing also starts from a valid one.
    CurrentShowNumber = Prepare(CurrentShowNumber);
    CreateItems(UI_ChooseClubOrCountryItem::kTemplate);
    ShowName();
}

engine::ScreenTexture* UI_ChooseClubOrCountryList::SetUpItem(ScrollingListItem& item, int index) {
    auto* team = dynamic_cast<UI_ChooseClubOrCountryItem*>(&item);
    return team != nullptr ? team->SetTeam(listItemPara.chooseWhitch, index) : nullptr;
}
