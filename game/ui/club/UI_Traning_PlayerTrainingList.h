#pragma once
// Training's owned cards: one row per kind of card owned (in card order), drawn through the
// Training creator's list camera and scrolled by dragging while the screen's buttons are on; a
// press, a drag along the list and a release still on the same row's button applies the row's
// card (in TV mode, a focus press on its button). After a card is used its row shows the new
// count, and the row of a used-up kind is removed, the rows below closing the gap.

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "game/ui/framework/TopToDownList.h"

class UI_Training;
class UI_Traning_PlayerTraningItem;

class UI_Traning_PlayerTrainingList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_Training_PlayerTrainingItem";
    static constexpr std::array<std::string_view, 6> ItemName = {"Pace", "Shooting", "Passing",
                                                                "Defending", "Physical", "GK"};

    UI_Traning_PlayerTrainingList() : TopToDownList({.gate = true, .taps = Taps::Own, .tvClickSetsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera, int kinds);
    // One row per owned kind of card.
    void Show(UI_Training* _uiParent, engine::Camera* _renderCam);
    // `kinds` rows from the template, laid out in one column.
    void BuildRows(engine::Camera* renderCamera, int kinds);
    void ClickedPlayerTrainingButton(int index);
    // The row in touchingIndex after its card was used: the new count, or the row removed.
    void DeleteOneCardCapacity();
    UI_Traning_PlayerTraningItem* Row(int index) const;

    // Set on the template: the backgrounds by attribute.
    std::vector<engine::TexturePtr> background;

    UI_Training* uiParent = nullptr;

protected:
    void RowAction(int index) override { ClickedPlayerTrainingButton(index); }
};
