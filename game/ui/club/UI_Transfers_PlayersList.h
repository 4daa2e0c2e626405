#pragma once
// The transfer market's offer: one row per offered player, drawn through the screen's camera and
// scrolled by dragging while the screen's buttons are on. Only the first currentShowNumber rows
// are shown and take touches; a press, a drag along the list and a release still on the same
// row's button chooses the row (in TV mode, a focus press on its button). The chosen row's player
// shows in the panel beside the list.
//
// The offer is the stored one; on the very first visit, or when the stored one cannot be read, a
// new one is drawn for the club's squad and stored at once. An offered player without a readable
// record leaves the offer. A bought row is removed, the rest laid out again from the top and the
// first chosen.

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "game/data/GameData.h"
#include "game/ui/framework/TopToDownList.h"

class UI_Training_PlayerInfo;
class UI_Transfers_PlayersItem;
struct CountryTeamProperties;
struct PlayerProperties;

class UI_Transfers_PlayersList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_TransfersPlayerItem";

    UI_Transfers_PlayersList() : TopToDownList({.gate = true, .taps = Taps::Own, .tvClickSetsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int players);
    // Shows the stored offer, or draws and stores the first one.
    void Show(engine::Camera* renderCamera);
    // Draws a new offer for the club's record in place of the rows held, chooses the first row.
    void DrawNewOffer(engine::Camera* renderCamera);
    // The rows of `players` rows, laid out in one column from the top.
    void BuildRows(engine::Camera* renderCamera, int players);
    // The shown rows placed from the top, the list back at the top, each drawn unchosen.
    void ShowCurrentItems();
    void ClickedPlayerItemButton(int touchingIndex);
    // Removes the shown row; the first row left is chosen.
    void DeleteCurrentShowItem(int showIndex);
    // The rows shown; the upper limit follows their count.
    void SetShowNumber(int shown);
    // The chosen row while it is shown and drawn chosen, else null.
    UI_Transfers_PlayersItem* ChosenRow() const;
    UI_Transfers_PlayersItem* Row(int index) const;
    // Stores the shown rows as the offer: their count and all 8 slots.
    void StoreShownOffer() const;

    // Set on the template.
    UI_Training_PlayerInfo* uiTrainingPlayerInfo = nullptr;
    std::vector<engine::TexturePtr> guiStandTag;
    std::vector<engine::TexturePtr> guiStandGrade;

    int currentShowNumber = 0;
    std::array<int, GameData::MaxOffers> showingPlayerID{};
    int showingPlayerNumber = 0;
    int beforeTouchIndex = -1;
    int touchedIndex = -1;

protected:
    bool RowTakesTouch(int index) const override { return index < currentShowNumber; }
    void RowAction(int index) override { ClickedPlayerItemButton(index); }

private:
    void CreateItems(engine::Camera* renderCamera);
    void FillRow(UI_Transfers_PlayersItem& row, const PlayerProperties& player) const;
    void ChooseFirst();
};
