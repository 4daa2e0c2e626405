/*
 * Fills one bench row from a player's base record and sets its resting look. The score kept here
 * is also the key the bench list sorts by, so UpdatePlayerInfo has to run before the sort.
 */
#include "game/ui/screens/UI_Mysquad_SubstuteItem.h"

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/MySquadPictures.h"
#include "game/ui/screens/MySquadRecord.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"

void UI_Mysquad_SubstuteItem::UpdatePlayerInfo(int playerID, const UI_MySquad_SubstuteList& list) {
    ID = playerID;
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(playerID);
    const std::string stand = base ? base->stand.value_or(std::string()) : std::string();
    score = MySquadRecord::OwnRating(playerID);
    ScreenPattern::Write(textPlayerName, base ? base->name.value_or(std::string()) : std::string());
    ScreenPattern::Write(textPlayerStand, stand);
    ScreenPattern::Write(textPlayerScore, std::to_string(score));
    // The tag follows the player's own position code, not a slot's, since a bench row belongs to
    // no slot.
    if (guiPlayerColor != nullptr)
        guiPlayerColor->SetTexture(MySquadPictures::Pick(list.guiStandTag, UI_MySquad_SubstuteList::GetStandIndex(stand),
                                                         "guiStandTag"));
    if (guiPlayerGrade != nullptr)
        guiPlayerGrade->SetTexture(MySquadPictures::Pick(list.guiPlayerGrade, base ? base->grade : 0, "guiPlayerGrade"));
}

void UI_Mysquad_SubstuteItem::SetMarker(bool shown) {
    if (objectButtonChoosed != nullptr) objectButtonChoosed->SetActive(shown);
}

void UI_Mysquad_SubstuteItem::ApplyLook() {
    // Only ever switches the background off: showing the row has just turned all its children on.
    // The marker came on the same way, so it is hidden again here.
    if (!showBackground && objectBackground != nullptr) objectBackground->SetActive(false);
    SetMarker(false);
}
