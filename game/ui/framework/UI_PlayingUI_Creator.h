#pragma once
// The creator of the match HUD. For now it keeps what the HUD was asked to show; showing the HUD
// shows the mini-map when the radar setting is on (made from its template the first time) and
// hides it otherwise, and hiding the HUD hides the mini-map.

#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/UI_ScreenCreator.h"

class UI_PlayingUI_Creator : public SolenInstance<UI_PlayingUI_Creator>, public UI_ScreenCreator {
public:
    // The mini-map's template and the object made from it.
    static constexpr const char* MiniMapTemplate = "UIPrefab/LittlePitchRadax";
    static constexpr const char* MiniMapObjectName = "LittlePitchRadax";

    void Show() override;
    void Hide() override;
    // Rewrites the HUD's team names and score from the score controller.
    void UpdateScore() { ++scoreUpdates; }
    void ShowPauseButton(bool showing) { pauseButtonShown = showing; }
    // Shows or hides the stoppage-time box.
    void SetShowAddTime(bool show) { addTimeShown = show; }

    int scoreUpdates = 0;
    bool pauseButtonShown = true;
    bool addTimeShown = false;
};
