/*
 * Lists the kinds of training card owned and passes a tapped one to the Training screen. Show
 * makes rows only for kinds with a count above zero, so a row's index is not its card kind;
 * capacityIndex links the two. A click leaves its row in touchingIndex, and DeleteOneCardCapacity
 * uses that index to refresh or remove the row after the stored count has changed.
 */
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/club/TrainingCards.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/club/UI_Traning_PlayerTraningItem.h"
#include "game/ui/framework/UIScreen.h"

TopToDownIteamPara UI_Traning_PlayerTrainingList::Layout(engine::Camera* renderCamera, int kinds) {
    return TopToDownIteamPara::Column({0.028f, 0.143f, 0.297f, 0.649f}, kinds, renderCamera, {0.0f, 0.827f},
                                      -0.18f, 3.0f);
}

void UI_Traning_PlayerTrainingList::BuildRows(engine::Camera* renderCamera, int kinds) {
    TakeLayout(Layout(renderCamera, kinds));
    CreateItems(kItemTemplate, kinds);
    PlaceInColumn();
}

void UI_Traning_PlayerTrainingList::Show(UI_Training* _uiParent, engine::Camera* _renderCam) {
    uiParent = _uiParent;
    GameData::ReadMyBuyedCapicityCard();
    // Counts of 2, 0 and 1 for kinds 0, 1 and 2 give {0, 2}, so row 1 stands for kind 2.
    std::vector<int> owned;
    for (int k = 0; k < GameData::CapacityCardCount; ++k)
        if (GameData::My_Buyed_Capicity_Card[static_cast<size_t>(k)] > 0) owned.push_back(k);
    BuildRows(_renderCam, static_cast<int>(owned.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        UI_Traning_PlayerTraningItem* row = Row(static_cast<int>(i));
        if (row == nullptr) continue;
        const int k = owned[i];
        const int attribute = TrainingCards::Attribute(k);
        row->capacityIndex = k;
        if (row->capacityBackGround != nullptr && attribute < static_cast<int>(background.size()))
            row->capacityBackGround->SetTexture(background[static_cast<size_t>(attribute)]);
        // ItemName is indexed directly, so the attribute must lie between 0 and 5.
        ScreenPattern::Write(row->capacityName, std::string(ItemName[static_cast<size_t>(attribute)]));
        ScreenPattern::Write(row->capacityAddStr, TrainingCards::GainText(TrainingCards::Gain(k)));
        row->ShowRemain(GameData::My_Buyed_Capicity_Card[static_cast<size_t>(k)]);
    }
}

UI_Traning_PlayerTraningItem* UI_Traning_PlayerTrainingList::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return dynamic_cast<UI_Traning_PlayerTraningItem*>(items[static_cast<size_t>(index)]);
}

void UI_Traning_PlayerTrainingList::ClickedPlayerTrainingButton(int index) {
    // Stored before the parent is told, so DeleteOneCardCapacity finds this row even if it is
    // called during that call.
    touchingIndex = index;
    const UI_Traning_PlayerTraningItem* row = Row(index);
    if (row != nullptr && uiParent != nullptr) uiParent->ClickedAddCapcaity(row->capacityIndex);
}

void UI_Traning_PlayerTrainingList::DeleteOneCardCapacity() {
    UI_Traning_PlayerTraningItem* row = Row(touchingIndex);
    if (row == nullptr) return;
    GameData::ReadMyBuyedCapicityCard();
    const int count = GameData::My_Buyed_Capicity_Card[static_cast<size_t>(row->capacityIndex)];
    if (count > 0) {
        row->ShowRemain(count);
        return;
    }
    // Each later row takes the place of the row before it.
    for (size_t i = items.size() - 1; i > static_cast<size_t>(touchingIndex); --i)
        if (items[i] != nullptr && items[i - 1] != nullptr)
            items[i]->GetTransform().SetLocalPosition(items[i - 1]->GetTransform().LocalPosition());
    // The loop above runs from the last row up, so each row reads its neighbour's place before the
    // neighbour moves: with B of A, B, C, D used up, D takes C's place, then C takes B's. The
    // used-up row is destroyed only now because its position was needed until then.
    engine::Scene::Destroy(&row->Owner());
    items.erase(items.begin() + touchingIndex);
    // The scroll limit is worked out from the row count, so both are renewed when a row goes.
    listItemPara.ItemNumber = static_cast<int>(items.size());
    listItemPara.MaxY = TopToDownIteamPara::UpperLimit(listItemPara.StartPostion, listItemPara.YSpacing, listItemPara.ItemNumber);
}
