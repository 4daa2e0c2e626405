#pragma once
// The money display over the Store, Transfers and the coins screen: the coin and points balances,
// each with a '+' button. It belongs to the screen manager's object, which shows and hides it
// (it is never made or destroyed after the launch); the screen under it reads and clears the '+'
// clicks.
//
// - When created its children are hidden, its own object stays active.
// - Show: everything shows, the '+' buttons' main pictures take their size from their insets
//   alone (scale 0), and both balances are written.
// - UpdateCoins writes both balances again (after every change of a balance).
// - HideAddTexture hides both '+' marks and disables their buttons (the coins screen).

#include "game/ui/framework/ButtonTypes.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Object;
class TextLabel;
}  // namespace engine
class MyButton;

class UI_GameMoneyShow : public UIScreenPattern<UI_GameMoneyShow> {
public:
    void EnableButtons() override;
    void DisableButtons() override;
    void UpdateCoins();
    void HideAddTexture();

    // Set in the template; any may be missing.
    MyButton* bt_MoneyAdd = nullptr;
    MyButton* bt_PointAdd = nullptr;
    engine::TextLabel* textMoney = nullptr;
    engine::TextLabel* textPoint = nullptr;
    engine::Object* AddCoins = nullptr;
    engine::Object* AddPoints = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;

private:
    void SetButtons(ButtonState state);
};
