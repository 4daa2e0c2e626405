/*
 * Puts a formation on the pitch: Show picks the name picture, then gives every usable slot its
 * code, place and player. The slots call back into GradePicture for their background, so the grade
 * table lives here once. The two button methods switch the slots' buttons and leave the rest of
 * the look alone.
 */
#include "game/ui/screens/UI_MySquad_StartingList.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/MySquadPictures.h"
#include "game/ui/screens/UI_MySquad_StartingItem.h"

void UI_MySquad_StartingList::Show(int squadIndex, const CountryTeamProperties& record) {
    if (squadIndex < 0) return;
    if (squadIndex >= SquadData::FormationCount) {
        engine::Log::Warning("UI_MySquad_StartingList: formation " + std::to_string(squadIndex) +
                             " is outside 0 to 11; clamped");
        // Must come before the index is used below, since the formation tables are read without a
        // check: 12 becomes 11, the last row.
        squadIndex = SquadData::FormationCount - 1;
    }
    if (guiCurrentSquadName != nullptr)
        guiCurrentSquadName->SetTexture(MySquadPictures::Pick(squadNameList, squadIndex, "squadNameList"));
    const auto row = static_cast<size_t>(squadIndex);
    const size_t slots = std::min(UI_MySquadStartingList.size(), record.teammatesStarting.size());
    // Bounded by the slots, the record's starters and the formation table; with ten starters an
    // eleventh slot keeps what it showed before.
    for (size_t i = 0; i < slots && i < SquadData::SlotCount; ++i) {
        UI_MySquad_StartingItem* slot = UI_MySquadStartingList[i];
        if (slot == nullptr) continue;
        slot->SetMarker(false);
        // Set before UpdatePlayerInfo, which rates the player for this code; the other way round
        // the score would belong to the previous formation.
        slot->SquadStand = mySquadData.MySquadName[row][i];
        slot->GetTransform().SetLocalPosition(mySquadData.MySquadPos[row][i]);
        slot->UpdatePlayerInfo(record.teammatesStarting[i], *this);
    }
}

void UI_MySquad_StartingList::EnableButtons() {
    for (UI_MySquad_StartingItem* slot : UI_MySquadStartingList)
        if (slot != nullptr && slot->bt_Choose != nullptr) slot->bt_Choose->buttonState = ButtonState::Normal;
}

void UI_MySquad_StartingList::DisableButtons() {
    for (UI_MySquad_StartingItem* slot : UI_MySquadStartingList)
        if (slot != nullptr && slot->bt_Choose != nullptr) slot->bt_Choose->buttonState = ButtonState::Disable;
}

engine::TexturePtr UI_MySquad_StartingList::GradePicture(int grade) const {
    return MySquadPictures::Pick(PlayerGrade, grade, "PlayerGrade");
}
