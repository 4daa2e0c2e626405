/*
 * Builds the sorted rows of the remaining players and carries out a release. Rows and record are
 * ordered differently, so items and uiTeamManagementRemainListRank run in parallel: position k in
 * one is the row, in the other its slot in the record. Whatever sorts or erases rows has to treat
 * both alike. ShowCurrentItem holds the expanded row's position, which a new sort makes stale, so
 * Show and DeleteCurrentPlayer reset it after sorting.
 */
#include "game/ui/club/UI_TeamManagementRemainList.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_TeamManagementStarting11Item.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/RankedRows.h"
#include "game/ui/host/AndroidZandorInteract.h"

TopToDownIteamPara UI_TeamManagementRemainList::Layout(engine::Camera* renderCamera, int players) {
    return TopToDownIteamPara::Column({0.575f, 0.14f, 0.389f, 0.669f}, players, renderCamera, {0.0f, 0.876f},
                                      -0.118f, 3.0f);
}

void UI_TeamManagementRemainList::Show(engine::Camera* renderCamera, const CountryTeamProperties& record,
                                       const std::vector<engine::TexturePtr>& playerTag) {
    playerTag_ = playerTag;
    const std::vector<int>& others = record.otherTeammates.value_or(std::vector<int>{});
    // The stored number decides how many entries count, limited to what the list holds: a number
    // of 5 with 3 entries gives 3 rows, a negative one gives none.
    const int players = std::clamp(record.otherTeammatesNumber, 0, static_cast<int>(others.size()));
    TakeLayout(Layout(renderCamera, players));
    CreateItems(kItemTemplate, players);
    uiTeamManagementRemainListRank.assign(static_cast<size_t>(players), 0);
    for (int i = 0; i < players; ++i) {
        // Before sorting, row i stands for slot i. For ratings 5, 5, 9 the sort turns the table 0,
        // 1, 2 into 2, 1, 0.
        uiTeamManagementRemainListRank[static_cast<size_t>(i)] = i;
        UI_TeamManagementRemain11Item* row = Row(i);
        if (row == nullptr) continue;
        row->culling = false;
        row->UpdatePlayerInfo(others[static_cast<size_t>(i)], playerTag_, playerGrade);
        // The release button gets the camera its row is drawn through, so that its position is
        // judged in the same view.
        if (row->bt_Delete != nullptr) row->bt_Delete->renderCam = renderCamera;
    }
    // Sorting waits until the rows are filled, because it goes by their score; LayOut follows,
    // because place and background depend on the final order.
    SortSubstuteItem();
    LayOut();
    // ShowCurrentItenm ignores a call for the row already current, so without this reset a
    // leftover 0 would keep the top row from being expanded.
    ShowCurrentItem = -1;
    if (!items.empty()) ShowCurrentItenm(0);
}

void UI_TeamManagementRemainList::SortSubstuteItem() {
    SortRowsByScore(items, uiTeamManagementRemainListRank, [this](int i) { return Row(i) != nullptr ? Row(i)->score : 0; });
}

void UI_TeamManagementRemainList::LayOut() {
    PlaceInColumn();
    for (int k = 0; k < RowCount(); ++k) {
        if (UI_TeamManagementRemain11Item* row = Row(k)) {
            row->showBackground = k % 2 == 1;
            row->Redraw();
        }
    }
}

void UI_TeamManagementRemainList::ShowCurrentItenm(int itemNumber) {
    if (itemNumber == ShowCurrentItem) return;
    // With ShowCurrentItem at -1, Row gives null and there is nothing to collapse.
    if (UI_TeamManagementRemain11Item* old = Row(ShowCurrentItem)) {
        old->showDelete = false;
        old->showObjectChoosed = false;
        old->Redraw();
    }
    ShowCurrentItem = itemNumber;
    if (UI_TeamManagementRemain11Item* row = Row(itemNumber)) {
        row->showDelete = true;
        row->showObjectChoosed = true;
        row->Redraw();
    }
}

int UI_TeamManagementRemainList::DeleteCurrentPlayer() {
    UI_TeamManagementRemain11Item* released = Row(ShowCurrentItem);
    if (released == nullptr) return -1;
    const int id = released->PlayerID;
    // The record is read before anything is changed, so a failure here leaves the row, the gains
    // and the lists as they were.
    std::optional<CountryTeamProperties> record = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    if (!record) {
        engine::Log::Warning("UI_TeamManagementRemainList: the club record cannot be read; player " + std::to_string(id) +
                             " is not released");
        return -1;
    }
    // The slot is taken before the erasing below, after which the same index would name the next
    // row.
    const int releasedSlot = SlotOf(ShowCurrentItem);
    PlayerAddProperties noGains;
    noGains.ID = id;
    ReadTeamAndPlayerData::SetClubPlayerAddData(noGains);
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(id);
    AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::player_release, base ? base->grade : 0);
    bool removed = false;
    // value_or gives a copy, so emplace can replace the old list with it; an absent list becomes
    // an empty one.
    std::vector<int>& others = record->otherTeammates.emplace(record->otherTeammates.value_or(std::vector<int>{}));
    const int count = std::clamp(record->otherTeammatesNumber, 0, static_cast<int>(others.size()));
    const auto found = std::find(others.begin(), others.begin() + count, id);
    if (found != others.begin() + count) {
        // Closes the gap within the counted entries only; the vector keeps its size. With 7, 8, 9
        // and a count of 3, releasing 8 leaves 7, 9, 9 and a count of 2, so the last entry no
        // longer counts.
        std::move(found + 1, others.begin() + count, found);
        record->otherTeammatesNumber = count - 1;
        ReadTeamAndPlayerData::SetTeamClubCurrentData(*record);
        GameData::AddClubModeReleasePlayer(id);
        removed = true;
    }
    const size_t at = static_cast<size_t>(ShowCurrentItem);
    // The row leaves both parallel lists before its object is destroyed, so that neither the sort
    // nor the layout meets it again.
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
    uiTeamManagementRemainListRank.erase(uiTeamManagementRemainListRank.begin() + static_cast<std::ptrdiff_t>(at));
    engine::Scene::Destroy(&released->Owner());
    // The entries behind the released one moved forward in the record.
    for (int& slot : uiTeamManagementRemainListRank)
        if (removed && slot > releasedSlot) --slot;
    // The slots are corrected by now: a table of 2, 0, 1 that loses its middle row, slot 0, has
    // become 1, 0.
    SortSubstuteItem();
    LayOut();
    ShowCurrentItem = -1;
    if (!items.empty()) ShowCurrentItenm(0);
    return id;
}

UI_TeamManagementRemain11Item* UI_TeamManagementRemainList::Row(int index) const {
    // The range check lets callers pass -1, the value for no expanded row, and get null.
    if (index < 0 || index >= RowCount()) return nullptr;
    return dynamic_cast<UI_TeamManagementRemain11Item*>(items[static_cast<size_t>(index)]);
}

int UI_TeamManagementRemainList::SlotOf(int row) const {
    return row >= 0 && row < static_cast<int>(uiTeamManagementRemainListRank.size())
               ? uiTeamManagementRemainListRank[static_cast<size_t>(row)]
               : -1;
}
