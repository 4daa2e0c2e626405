/*
 * Fills the Store's training cards from the fixed tables of the class and sells them.
 * CreatTrainingList builds the rows, FillCards writes each card from its index, and a tap comes
 * back through RowAction to ClickedBuyCapacity with that same index. The index is the link between
 * what a card shows, what it costs and which owned count goes up, so the tables and the order of
 * the items have to stay in step.
 */
#include "game/ui/club/UI_Store_TrainingList.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/Amounts.h"
#include "game/data/GameData.h"
#include "game/ui/club/RowPictures.h"
#include "game/ui/club/TrainingCards.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Store_TrainingItem.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/host/AndroidZandorInteract.h"

TopToDownIteamPara UI_Store_TrainingList::Layout(engine::Camera* renderCamera) {
    return {
        .camNormalizedViewPortRect = {0.028f, 0.13f, 0.953f, 0.67f},
        .ItemNumber = kCards,
        .XItemNumber = 2,
        .renderCamera = renderCamera,
        .XSpacing = 0.52f,
        .YSpacing = -0.21f,
        .StartPostion = {0.0f, 0.83f},
        .MoveSpeed = 3.0f,
        .MaxY = 0.85f,
    };
}

// The steps build on each other: TakeLayout comes first because PlaceInGrid is given
// listItemPara's column count, and FillCards needs the items that CreateItems has made.
void UI_Store_TrainingList::CreatTrainingList(UI_Store* _uiParent, engine::Camera* _renderCam) {
    uiParent = _uiParent;
    TakeLayout(Layout(_renderCam));
    CreateItems(kItemTemplate, kCards);
    FillCards();
    PlaceInGrid(listItemPara.XItemNumber, false);
}

// Card 7, for example, is attribute 7 / 3 = 2 (Passing) with gain (7 mod 3) × 2 + 1 = 3, costs
// CapacityCost[7] = 125 and takes the icon of CapacityType[7] = 0, coins.
void UI_Store_TrainingList::FillCards() {
    for (size_t k = 0; k < items.size(); ++k) {
        auto* card = dynamic_cast<UI_Store_TrainingItem*>(items[k]);
        if (card == nullptr) continue;
        const int index = static_cast<int>(k);
        ShowPicture(card->capacityType, CapacityTypeTexture, CapacityType[k]);
        ShowPicture(card->capacityBackground, CapacityBackground, TrainingCards::Attribute(index));
        ScreenPattern::Write(card->guiTextCapacityName, std::string(CapacityName[static_cast<size_t>(TrainingCards::Attribute(index))]));
        ScreenPattern::Write(card->guiTextCapacityADD, TrainingCards::GainText(TrainingCards::Gain(index)));
        ScreenPattern::Write(card->guiTextCost, std::to_string(CapacityCost[k]));
    }
}

void UI_Store_TrainingList::Show() { ScreenPattern::SetActiveWithChildren(Owner(), true); }

void UI_Store_TrainingList::Hide() { ScreenPattern::SetActiveWithChildren(Owner(), false); }

void UI_Store_TrainingList::ClickedBuyCapacity(int touchingIndex) {
    if (touchingIndex < 0 || touchingIndex >= kCards) {
        engine::Log::Warning("UI_Store_TrainingList: no card " + std::to_string(touchingIndex));
        return;
    }
    const size_t k = static_cast<size_t>(touchingIndex);
    const bool points = CapacityType[k] == kPoints;
    const int balance = points ? GameData::ReadMySumPoints() : GameData::ReadMySumCoins();
    // A balance equal to the price is enough: card 8 costs 2 points, so 2 points buy it and leave
    // 0, while 1 point opens the Points tab and returns before anything is deducted.
    if (balance < CapacityCost[k]) {
        if (uiParent != nullptr) uiParent->ShowWindow(points ? StoreShowWhich::Points : StoreShowWhich::Gold);
        return;
    }
    if (points)
        GameData::AddMySumPoints(-CapacityCost[k]);
    else
        GameData::AddMySumCoins(-CapacityCost[k]);
    // The count is raised in the shared table between this load and the save, so the order of the
    // three lines matters.
    GameData::ReadMyBuyedCapicityCard();
    GameData::My_Buyed_Capicity_Card[k] = Amounts::Sum(GameData::My_Buyed_Capicity_Card[k], 1);
    GameData::SaveMyBuyedCapicityCard();
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->UpdateCoins();
    AndroidZandorInteract::FlurryTouched(TrainingCards::Event(AndroidZandorInteract::FlurryType::buyItem_pace, touchingIndex),
                                         TrainingCards::AnalyticsValue(touchingIndex));
}
