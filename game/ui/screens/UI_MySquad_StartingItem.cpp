/*
 * Writes one pitch slot's labels and grade picture from the player's base record, and switches its
 * marker. SquadStand must hold the slot's position code before UpdatePlayerInfo runs, because the
 * score is worked out for that code.
 */
#include "game/ui/screens/UI_MySquad_StartingItem.h"

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/MySquadRecord.h"
#include "game/ui/screens/UI_MySquad_StartingList.h"

void UI_MySquad_StartingItem::UpdatePlayerInfo(int ID, const UI_MySquad_StartingList& list) {
    PlayerID = ID;
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(ID);
    ScreenPattern::Write(textScore, std::to_string(MySquadRecord::SlotRating(ID, SquadStand)));
    ScreenPattern::Write(textName, base ? base->name.value_or(std::string()) : std::string());
    ScreenPattern::Write(textStand, base ? base->stand.value_or(std::string()) : std::string());
    // A player without a base record takes the picture of grade 0, and his name and code are left
    // blank.
    if (background != nullptr) background->SetTexture(list.GradePicture(base ? base->grade : 0));
}

void UI_MySquad_StartingItem::ShowResting() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    SetMarker(false);
}

void UI_MySquad_StartingItem::SetMarker(bool shown) {
    if (objectChoosed != nullptr) objectChoosed->SetActive(shown);
}
