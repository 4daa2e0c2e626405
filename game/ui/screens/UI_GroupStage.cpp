/*
 * Fills the group table from the stored World Cup data. Fill loads the 32 slots and the scores
 * into GameData, finds the user's slot, derives the group from it and passes the ranked slots to
 * ShowRow one at a time. Slots and countries are different indexes: a slot leads to a country, and
 * the country leads to its points.
 */
#include "game/ui/screens/UI_GroupStage.h"

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/screens/CompetitionTeams.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_GameOver.h"

using M = UI_Manage_Message;

namespace {

// Gives null for an index outside the list, so a template with fewer elements leaves those parts
// out.
template <class T>
T* At(const std::vector<T*>& elements, int index) {
    return index >= 0 && index < static_cast<int>(elements.size()) ? elements[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void UI_GroupStage::OnCreated() {
    CompetitionScreen::OnCreated();
    inputs = {
        ScreenButtons::Leads(bt_Back, M::UMM_Hide_GroupStage, M::UMM_Show_UIMainMenu, true),
        ScreenButtons::Leads(bt_Next, M::UMM_Hide_GroupStage, M::UMM_Show_UIChooseKits),
    };
}

InputJoystickController* UI_GroupStage::Controller() const { return uiGroupStage; }

void UI_GroupStage::Fill(const UIShowArguments&) {
    // Both loads come first because ShowRow reads these shared arrays.
    GameData::ReadWorldCupCountryGroup32();
    GameData::ReadWorldCupCountryScores();
    const int userSlot = UI_GameOver::WorldCupSlotOf(GameData::ReadMyCountryTeamNumber());
    // Groups are runs of four slots: slot 13 gives 13 / 4 = 3, the fourth letter.
    const int group = userSlot / kRows;
    if (guiGroup != nullptr) {
        const engine::ScreenTexture* letter = At(groupA_H, group);
        guiGroup->SetTexture(letter != nullptr ? letter->Texture() : nullptr);
    }
    const std::array<int, kRows> ranking = UI_GameOver::RankWorldCupGroup(userSlot);
    for (int row = 0; row < kRows; ++row) ShowRow(row, ranking[static_cast<size_t>(row)], ranking[static_cast<size_t>(row)] == userSlot);
}

void UI_GroupStage::ShowRow(int row, int slot, bool isUser) {
    const int country = GameData::world_cup_group_32[static_cast<size_t>(slot)];
    if (engine::Object* highlight = At(ItemBackGround, row)) highlight->SetActive(isUser);
    // The result guards the score lookup below: a country that is not valid gets empty points
    // instead of being used as an index.
    const bool valid = CompetitionTeams::ShowCountry(country, At(ItemCountryFlag, row), At(ItemCountryName, row), "UI_GroupStage");
    CompetitionTeams::SetText(At(ItemCountryCoins, row),
                              valid ? std::to_string(GameData::world_cup_scores[static_cast<size_t>(country)]) : "");
    CompetitionTeams::SetText(At(ItemRankingText, row), std::to_string(row + 1));
}
