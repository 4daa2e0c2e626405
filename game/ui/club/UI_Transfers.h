#pragma once
// The transfer market, so far only what its openers set before they open it: who opened it (its
// Back returns there). The screen itself comes with the club screens.

enum class WhichCallTransfer : int { TeamManager = 0, Career = 1 };

class UI_Transfers {
public:
    static inline WhichCallTransfer whitchCallMe = WhichCallTransfer::TeamManager;
};
