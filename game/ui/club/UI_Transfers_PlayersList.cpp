/*
 * Turns a list of player ids into the market's rows and keeps that list in step with the saved
 * one. Ids come from the save or from a fresh draw, CreateItems looks up their records and builds
 * one row for each it finds, and ChooseFirst then selects the top row. Saving goes the other way:
 * the ids are read back from the rows, so the rows must exist before StoreShownOffer is called.
 * Row indexes, the chosen index and the alternating background all depend on position, so they are
 * redone whenever a row is removed.
 */
#include "game/ui/club/UI_Transfers_PlayersList.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"
#include "game/ui/club/RowPictures.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Transfers_PlayersItem.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"

TopToDownIteamPara UI_Transfers_PlayersList::Layout(engine::Camera* renderCamera, int players) {
    return TopToDownIteamPara::Column({0.493f, 0.143f, 0.467f, 0.653f}, players, renderCamera, {0.0f, 0.872f},
                                      -0.124f, 3.0f);
}

void UI_Transfers_PlayersList::BuildRows(engine::Camera* renderCamera, int players) {
    TakeLayout(Layout(renderCamera, players));
    TopToDownList::CreateItems(kItemTemplate, players);
    PlaceInColumn();
    currentShowNumber = players;
}

void UI_Transfers_PlayersList::SetShowNumber(int shown) {
    currentShowNumber = shown;
    listItemPara.MaxY = TopToDownIteamPara::UpperLimit(listItemPara.StartPostion, listItemPara.YSpacing, shown);
}

void UI_Transfers_PlayersList::Show(engine::Camera* renderCamera) {
    const bool drawn = GameData::ReadClubModeHasRefreshedPlayer();
    // The count is looked up only when an offer was drawn before; a first visit therefore reaches
    // the drawing branch without the warning.
    const std::optional<int> stored = drawn ? GameData::FindClubModeCurrentCanBuyNumber() : std::nullopt;
    if (stored) {
        showingPlayerNumber = *stored;
        GameData::ReadClubModeCurrentCanBuyPlayers();
        std::copy(GameData::Club_Mode_Current_Can_Buy_Players.begin(), GameData::Club_Mode_Current_Can_Buy_Players.end(),
                  showingPlayerID.begin());
        CreateItems(renderCamera);
        ChooseFirst();
        // CreateItems lowers showingPlayerNumber when a player has no record: 8 stored and 1
        // dropped gives 7, which differs, so the shorter offer is saved.
        if (showingPlayerNumber != *stored) StoreShownOffer();
    } else {
        if (drawn) engine::Log::Warning("UI_Transfers_PlayersList: the stored offer cannot be read; a new one is drawn");
        DrawNewOffer(renderCamera);
        // Set after DrawNewOffer has stored its offer, so the flag does not announce an offer that
        // is not yet written.
        GameData::SaveClubModeHasRefreshedPlayer(true);
    }
}

void UI_Transfers_PlayersList::DrawNewOffer(engine::Camera* renderCamera) {
    const CountryTeamProperties record = UserTeamRecord::ShownSquad(GM_Club);
    // Clears the ids of the previous offer before the new ones are written into the same array.
    showingPlayerID.fill(0);
    record.GetTeamCurrentShowingPlayer(showingPlayerID.data(), showingPlayerNumber, GameData::MaxOffers);
    CreateItems(renderCamera);
    ChooseFirst();
    StoreShownOffer();
}

void UI_Transfers_PlayersList::CreateItems(engine::Camera* renderCamera) {
    // An offered player without a readable record has no price: he leaves the offer.
    std::vector<PlayerProperties> offered;
    for (int i = 0; i < showingPlayerNumber; ++i) {
        const int id = showingPlayerID[static_cast<size_t>(i)];
        if (std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(id)) {
            // The id asked for is put on the record, because the row and later the saved offer
            // take their id from it.
            base->ID = id;
            offered.push_back(std::move(*base));
        } else {
            engine::Log::Warning("UI_Transfers_PlayersList: the offered player " + std::to_string(id) +
                                 " has no record; he leaves the offer");
        }
    }
    showingPlayerNumber = static_cast<int>(offered.size());
    // Closes the gaps: ids 5, 9, 12 with no record for 9 become 5, 12 with a count of 2. The third
    // slot still holds 12 but lies past the count.
    for (size_t i = 0; i < offered.size(); ++i) showingPlayerID[i] = offered[i].ID;
    BuildRows(renderCamera, showingPlayerNumber);
    // Row i and offered[i] belong together because BuildRows was asked for exactly as many rows as
    // there are records.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (UI_Transfers_PlayersItem* row = Row(i)) FillRow(*row, offered[static_cast<size_t>(i)]);
    // The shown count is taken from the rows that exist, and it must be set before
    // ShowCurrentItems, which loops up to it.
    SetShowNumber(static_cast<int>(items.size()));
    ShowCurrentItems();
}

void UI_Transfers_PlayersList::FillRow(UI_Transfers_PlayersItem& row, const PlayerProperties& player) const {
    row.ID = player.ID;
    const PlayerAddProperties gains = UI_Training_PlayerInfo::GainsOf(player.ID, GM_Club);
    const std::string stand = player.stand.value_or("");
    row.textPlayerName.Write(player.name.value_or(""));
    row.textPlayerStand.Write(stand);
    row.score = gains.GetPlayerScore(player);
    row.textPlayerScore.Write(std::to_string(row.score));
    ShowPicture(row.guiPlayerColor, guiStandTag, UI_MySquad_SubstuteList::GetStandIndex(stand));
    ShowPicture(row.guiPlayerGradeBack, guiStandGrade, player.grade);
    row.grade = player.grade;
    row.money = player.buyMoney;
    row.points = player.buyPoint;
    row.buyType = player.buyType;
    // Both coin groups and both point groups get their text whatever the buyType; ShowItem decides
    // later which of them are visible.
    for (const PriceGroup* money : {&row.objectLeftMoney, &row.objectMiddleMoney}) money->Write(std::to_string(player.buyMoney));
    for (const PriceGroup* point : {&row.objectRightPoint, &row.objectMiddlePoint}) point->Write(std::to_string(player.buyPoint));
}

// Gives null for an index outside the list or an item of another type. Callers rely on this to
// pass -1 for "no row".
UI_Transfers_PlayersItem* UI_Transfers_PlayersList::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return dynamic_cast<UI_Transfers_PlayersItem*>(items[static_cast<size_t>(index)]);
}

void UI_Transfers_PlayersList::ShowCurrentItems() {
    SetShowNumber(currentShowNumber);
    const engine::Vector3 at = GetTransform().LocalPosition();
    // Zeroing x and y undoes any scrolling, while z is kept so the list stays at its depth.
    GetTransform().SetLocalPosition({0.0f, 0.0f, at.z});
    PlaceInColumn();
    for (int i = 0; i < currentShowNumber; ++i) {
        if (UI_Transfers_PlayersItem* row = Row(i)) {
            // Rows 1, 3, 5 and so on get the grey back. The flag must be set before ShowItem,
            // which reads it.
            row->showBackground = i % 2 == 1;
            row->ShowItem(false);
        }
    }
}

void UI_Transfers_PlayersList::ChooseFirst() {
    // Old indexes may point at rows that were removed or rebuilt, so they are forgotten before the
    // click. With no rows they stay -1 and ChosenRow gives null.
    beforeTouchIndex = -1;
    touchedIndex = -1;
    if (currentShowNumber > 0) ClickedPlayerItemButton(0);
}

void UI_Transfers_PlayersList::ClickedPlayerItemButton(int touchingIndex) {
    UI_Transfers_PlayersItem* row = Row(touchingIndex);
    if (row == nullptr) return;
    if (uiTrainingPlayerInfo != nullptr) {
        uiTrainingPlayerInfo->gameMode = GM_Club;
        uiTrainingPlayerInfo->ShowCurrentCapacity(row->ID);
    }
    // The earlier row is released before the new one is chosen. When the same row is clicked twice
    // both are one object, and this order leaves it chosen.
    if (UI_Transfers_PlayersItem* before = Row(beforeTouchIndex)) before->ShowItem(false);
    row->ShowItem(true);
    touchedIndex = beforeTouchIndex = touchingIndex;
}

UI_Transfers_PlayersItem* UI_Transfers_PlayersList::ChosenRow() const {
    // An index of -1 passes the comparison but is turned into null by Row.
    UI_Transfers_PlayersItem* row = touchedIndex < currentShowNumber ? Row(touchedIndex) : nullptr;
    if (row == nullptr || row->objectButtonChoosed == nullptr || !row->objectButtonChoosed->ActiveSelf()) return nullptr;
    return row;
}

void UI_Transfers_PlayersList::DeleteCurrentShowItem(int showIndex) {
    UI_Transfers_PlayersItem* row = Row(showIndex);
    if (row == nullptr) return;
    engine::Scene::Destroy(&row->Owner());
    // The entry goes together with its object, or the list would keep a pointer to a destroyed
    // row. Removing index 2 of 5 moves the old row 3 to index 2, which is why the rows are laid
    // out and shaded again below. The saved offer is not written here.
    items.erase(items.begin() + showIndex);
    currentShowNumber = static_cast<int>(items.size());
    ShowCurrentItems();
    ChooseFirst();
}

void UI_Transfers_PlayersList::StoreShownOffer() const {
    // The saved slots are loaded first because all of them are written back: with 5 rows shown,
    // the first 5 are replaced and the rest keep their saved ids beyond the count.
    GameData::ReadClubModeCurrentCanBuyPlayers();
    for (int i = 0; i < currentShowNumber && i < GameData::MaxOffers; ++i)
        if (const UI_Transfers_PlayersItem* row = Row(i)) GameData::Club_Mode_Current_Can_Buy_Players[static_cast<size_t>(i)] = row->ID;
    GameData::SaveClubModeCurrentCanBuyNumber(std::min(currentShowNumber, GameData::MaxOffers));
    GameData::SaveClubModeCurrentCanBuyPlayers();
}
