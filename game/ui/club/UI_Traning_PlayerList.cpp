/*
 * Turns a squad record into a scrolling column of rows and keeps one of them chosen. Show reads
 * the mode's record, builds a row per player, sorts the rows by rating, places them and chooses
 * the first. Choices made there and through RowAction both go through ClickedPlayerItemButton,
 * which moves the highlight and gives the parent screen the player's ID. The choice is remembered
 * as an index into items, so code that reorders items must reset it.
 */
#include "game/ui/club/UI_Traning_PlayerList.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/render/ScreenTexture.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"
#include "game/ui/club/RowPictures.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Training_PlayerItem.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"

TopToDownIteamPara UI_Traning_PlayerList::Layout(engine::Camera* renderCamera, int players) {
    return TopToDownIteamPara::Column({0.617f, 0.143f, 0.364f, 0.65f}, players, renderCamera, {0.0f, 0.875f},
                                      -0.122f, 2.0f);
}

void UI_Traning_PlayerList::BuildRows(int players) {
    TakeLayout(Layout(renderCam, players));
    TopToDownList::CreateItems(kItemTemplate, players);
    PlaceInColumn();
}

void UI_Traning_PlayerList::Show(UI_Training* _uiParent, GameMode mode) {
    uiParent = _uiParent;
    // Must be set before CreateItems, which reads the gains of currentGameMode for the ratings.
    currentGameMode = mode;
    CreateItems(UserTeamRecord::ShownSquad(mode));
    SortSubstuteItem();
    // BuildRows placed the rows in record order; sorting changes only items, so they are placed
    // again.
    PlaceInColumn();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (UI_Training_PlayerItem* row = Row(i)) {
            row->showBackground = i % 2 == 1;
            row->ShowItem(false);
        }
    }
    // With -1, Row returns null, so the first choice below does not try to unmark a row from an
    // earlier showing.
    beforeTouchIndex = -1;
    touchedIndex = -1;
    if (!items.empty()) ClickedPlayerItemButton(0);
}

void UI_Traning_PlayerList::CreateItems(const CountryTeamProperties& tempProperty) {
    std::vector<int> ids(tempProperty.teammatesStarting);
    ids.insert(ids.end(), tempProperty.teammatesSubstitutes.begin(), tempProperty.teammatesSubstitutes.end());
    if (tempProperty.otherTeammates) {
        // The stated number is held between 0 and the stored size: with 10 stored, 12 takes 10 and
        // -1 takes none.
        const size_t others = std::min(tempProperty.otherTeammates->size(), static_cast<size_t>(std::max(tempProperty.otherTeammatesNumber, 0)));
        ids.insert(ids.end(), tempProperty.otherTeammates->begin(), tempProperty.otherTeammates->begin() + static_cast<std::ptrdiff_t>(others));
    }
    BuildRows(static_cast<int>(ids.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        UI_Training_PlayerItem* row = Row(static_cast<int>(i));
        if (row == nullptr) continue;
        row->ID = ids[i];
        const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(row->ID);
        // A player whose data cannot be read keeps his row and ID, with the score left at its
        // default of 0.
        if (!base) continue;
        const std::string stand = base->stand.value_or("");
        row->textPlayerName.Write(base->name.value_or(""));
        row->textPlayerStand.Write(stand);
        row->score = UI_Training_PlayerInfo::GainsOf(row->ID, currentGameMode).GetPlayerScore(*base);
        row->textPlayerScore.Write(std::to_string(row->score));
        ShowPicture(row->guiPlayerColor, guiStandTag, UI_MySquad_SubstuteList::GetStandIndex(stand));
        ShowPicture(row->guiPlayerGrade, guiPlayerGrade, base->grade);
        row->money = base->buyMoney;
        row->textPlayerMoney.Write(std::to_string(base->buyMoney));
    }
}

void UI_Traning_PlayerList::SortSubstuteItem() {
    const auto scoreOf = [](const TopToDownListItem* row) {
        const auto* player = dynamic_cast<const UI_Training_PlayerItem*>(row);
        // An entry that is not a player row counts as -1, below the default score, and so sinks to
        // the end.
        return player != nullptr ? player->score : -1;
    };
    for (size_t place = 0; place < items.size(); ++place) {
        size_t best = place;
        for (size_t j = place + 1; j < items.size(); ++j)
            if (scoreOf(items[j]) > scoreOf(items[best])) best = j;
        // Moving the best row up keeps the others in their order, so equal ratings stay in record order.
        TopToDownListItem* taken = items[best];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(best));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(place), taken);
    }
}

UI_Training_PlayerItem* UI_Traning_PlayerList::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return dynamic_cast<UI_Training_PlayerItem*>(items[static_cast<size_t>(index)]);
}

void UI_Traning_PlayerList::ClickedPlayerItemButton(int touchingIndex) {
    UI_Training_PlayerItem* row = Row(touchingIndex);
    if (row == nullptr) return;
    // The old row is unmarked first; in the reverse order, choosing the same row twice would leave
    // it unmarked.
    if (UI_Training_PlayerItem* before = Row(beforeTouchIndex)) before->ShowItem(false);
    row->ShowItem(true);
    touchedIndex = beforeTouchIndex = touchingIndex;
    if (uiParent != nullptr) uiParent->ShowCurrentPlayerInfo(row->ID);
}
