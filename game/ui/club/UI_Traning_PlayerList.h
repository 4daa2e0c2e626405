#pragma once
// Training's squad list: the 11 starters, the 7 substitutes and the other players of the squad
// being trained, sorted by rating (highest first, equal ratings in record order), drawn through
// the list's own camera (renderCam, from the template) and scrolled by dragging while the screen's
// buttons are on; a press, a drag along the list and a release still on the same row's button
// chooses the row, whose player the screen shows. The row the previous touch armed (after a
// tap, the chosen player) arms nothing. The first row is chosen when shown; the order is fixed
// until the next showing.

#include <vector>

#include "engine/render/Texture.h"
#include "game/data/GameMode.h"
#include "game/ui/framework/TopToDownList.h"

class UI_Training;
class UI_Training_PlayerItem;
struct CountryTeamProperties;

class UI_Traning_PlayerList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_Training_PlayerItem";

    UI_Traning_PlayerList() : TopToDownList({.gate = true, .taps = Taps::Own, .skipsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int players);
    // The squad of the mode's record (World Cup country, else league club; quick play: its own).
    void Show(UI_Training* _uiParent, GameMode mode);
    // `players` rows from the template, laid out in one column.
    void BuildRows(int players);
    void SortSubstuteItem();
    void ClickedPlayerItemButton(int touchingIndex);
    UI_Training_PlayerItem* Row(int index) const;

    // Set on the template.
    engine::Camera* renderCam = nullptr;
    std::vector<engine::TexturePtr> guiStandTag;
    std::vector<engine::TexturePtr> guiPlayerGrade;

    UI_Training* uiParent = nullptr;
    GameMode currentGameMode = GM_Club;
    int beforeTouchIndex = -1;
    int touchedIndex = -1;

protected:
    void RowAction(int index) override { ClickedPlayerItemButton(index); }

private:
    void CreateItems(const CountryTeamProperties& tempProperty);
};
