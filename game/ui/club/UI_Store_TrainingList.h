#pragma once
// The Store's training cards: 18 cards, two to a line, drawn through the screen's camera and
// scrolled by dragging while the screen's buttons are on; a press, a drag along the list and a
// release still on the same card's button buys the card (in TV mode, a focus press on its
// button). Card k trains attribute k / 3 by (k mod 3) × 2 + 1 and costs 50 coins, 125 coins or
// 2 points. A balance below the price switches the Store to the tab where that currency is sold
// and buys nothing; otherwise each accepted tap buys one card at once.

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "game/ui/framework/TopToDownList.h"

class UI_Store;

class UI_Store_TrainingList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_Store_PlayerTrainingItem";
    static constexpr int kCards = 18;
    // The currencies of CapacityType.
    static constexpr int kCoins = 0;
    static constexpr int kPoints = 1;
    static constexpr std::array<std::string_view, 6> CapacityName = {"Pace", "Shooting", "Passing",
                                                                    "Defending", "Physical", "GK"};
    static constexpr std::array<int, kCards> CapacityCost = {50, 125, 2, 50, 125, 2, 50, 125, 2,
                                                             50, 125, 2, 50, 125, 2, 50, 125, 2};
    static constexpr std::array<int, kCards> CapacityType = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};

    UI_Store_TrainingList() : TopToDownList({.gate = true, .taps = Taps::Own, .tvClickSetsTouchingIndex = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    // The 18 cards, in place of an earlier showing's.
    void CreatTrainingList(UI_Store* _uiParent, engine::Camera* _renderCam);
    void Show();
    void Hide();
    void ClickedBuyCapacity(int touchingIndex);

    // Set on the template: the currency icons by CapacityType, the backgrounds by attribute.
    std::vector<engine::TexturePtr> CapacityTypeTexture;
    std::vector<engine::TexturePtr> CapacityBackground;

    UI_Store* uiParent = nullptr;

protected:
    void RowAction(int index) override { ClickedBuyCapacity(index); }

private:
    void FillCards();
};
