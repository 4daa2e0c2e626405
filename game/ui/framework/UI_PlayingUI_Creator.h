#pragma once
// The creator of the match HUD. For now it keeps what the HUD was asked to show.

#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/UI_ScreenCreator.h"

class UI_PlayingUI_Creator : public SolenInstance<UI_PlayingUI_Creator>, public UI_ScreenCreator {
public:
    // Rewrites the HUD's team names and score from the score controller.
    void UpdateScore() { ++scoreUpdates; }
    void ShowPauseButton(bool showing) { pauseButtonShown = showing; }
    // Shows or hides the stoppage-time box.
    void SetShowAddTime(bool show) { addTimeShown = show; }

    int scoreUpdates = 0;
    bool pauseButtonShown = true;
    bool addTimeShown = false;
};
