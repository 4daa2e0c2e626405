#pragma once
// The Training screen, so far only what its openers set before they open it: who opened it (its
// Back returns there). The screen itself comes with the club screens.

enum class WhichCallTrainning : int { UI_TeamManage = 0, UI_MySquad = 1 };

class UI_Training {
public:
    static inline WhichCallTrainning whitchCallTrainning = WhichCallTrainning::UI_TeamManage;
};
