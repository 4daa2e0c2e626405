/*
 * Sets up one strip in order: the layout, the start index taken from UI_SelectTeams, the name and
 * then the items, with SetUpItem supplying each flag.
 */
#include "game/ui/screens/UI_SelectTeamsList.h"

#include "engine/core/Random.h"
#include "game/match/framework/MyRange.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "game/ui/screens/UI_SelectTeamsItem.h"

void UI_SelectTeamsList::Show(bool isShowingLeft) {
    listItemPara = {.IteamSpacing = kSpacing,
                    .ItemNumber = kTeams,
                    .chooseWhitch = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub,
                    .renderCamera = renderCamera};
    // The generator is shared, so the next random pair drawn by UI_SelectTeams also follows from
    // this seed.
    engine::Random::Platform().Reseed(MyRange::TickSeed());
    Prepare(isShowingLeft ? UI_SelectTeams::leftTeamShowNumber : UI_SelectTeams::rightTeamShowNumber);
    ShowName();
    CreateItems(UI_SelectTeamsItem::kTemplate);
}

engine::ScreenTexture* UI_SelectTeamsList::SetUpItem(ScrollingListItem& item, int index) {
    // An item of another type yields no flag.
    auto* team = dynamic_cast<UI_SelectTeamsItem*>(&item);
    return team != nullptr ? team->SetTeam(index, CurrentLayer) : nullptr;
}
