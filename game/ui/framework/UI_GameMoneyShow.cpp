#include "game/ui/framework/UI_GameMoneyShow.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/ui/framework/MyButton.h"

void UI_GameMoneyShow::OnCreated() {
    UIScreenPattern::OnCreated();
    ScreenPattern::SetActiveWithChildren(Owner(), false);
    Owner().SetActive(true);
}

void UI_GameMoneyShow::OnShow(const UIShowArguments&) {
    for (MyButton* button : {bt_MoneyAdd, bt_PointAdd})
        if (button != nullptr && button->MainGUITexture != nullptr)
            ButtonBase::SetTextureScale(*button->MainGUITexture, engine::Vector3::zero());
    UpdateCoins();
}

void UI_GameMoneyShow::EnableButtons() {
    UIScreenPattern::EnableButtons();
    SetButtons(ButtonState::Normal);
}

void UI_GameMoneyShow::DisableButtons() {
    UIScreenPattern::DisableButtons();
    SetButtons(ButtonState::Disable);
}

void UI_GameMoneyShow::SetButtons(ButtonState state) {
    for (MyButton* button : {bt_MoneyAdd, bt_PointAdd})
        if (button != nullptr) button->buttonState = state;
}

void UI_GameMoneyShow::UpdateCoins() {
    if (textMoney != nullptr) textMoney->SetText(std::to_string(GameData::ReadMySumCoins()));
    if (textPoint != nullptr) textPoint->SetText(std::to_string(GameData::ReadMySumPoints()));
}

void UI_GameMoneyShow::HideAddTexture() {
    if (AddCoins != nullptr) AddCoins->SetActive(false);
    if (AddPoints != nullptr) AddPoints->SetActive(false);
    SetButtons(ButtonState::Disable);
}
