/*
 * Copies the stored coin and point totals into the labels, reading the store afresh on each call.
 */
#include "game/ui/framework/UI_GameMoneyShow.h"

#include <string>

#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"

void UI_GameMoneyShow::UpdateCoins() {
    if (textMoney != nullptr) textMoney->SetText(std::to_string(GameData::ReadMySumCoins()));
    if (textPoint != nullptr) textPoint->SetText(std::to_string(GameData::ReadMySumPoints()));
}
