#pragma once
// The money display over the Store, Transfers and the coins screen: the coin and points
// balances. It belongs to the screen manager's object, which shows and hides it; for now it
// only writes the balances into its two labels.

#include "game/match/framework/SolenInstance.h"

namespace engine {
class TextLabel;
}

class UI_GameMoneyShow : public SolenInstance<UI_GameMoneyShow> {
public:
    // Writes both balances again from the store (after every change of a balance).
    void UpdateCoins();

    // Set in the scene; either may be missing.
    engine::TextLabel* textMoney = nullptr;
    engine::TextLabel* textPoint = nullptr;
};
