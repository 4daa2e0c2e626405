#pragma once
// The creator of the match HUD, an in-match screen. The match's period judge and pitch states
// tell it about the score, the stoppage-time box and the pause button; it keeps what it is told,
// passes it on to the HUD while the HUD exists, and gives the stoppage-time box and the pause
// button to a HUD it shows. Showing the HUD shows the mini-map when the radar setting is on (made
// from its template the first time) and hides it otherwise; hiding the HUD hides the mini-map. A
// resized window makes the HUD, with what the match told it, and the mini-map again at the new
// size.

#include "game/ui/framework/UI_ScreenCreator.h"

// What the HUD screen offers its creator.
class UI_PlayingUIBase : public UIScreen {
public:
    // Rewrites the team names and the score from the score controller.
    virtual void UpdateScore() = 0;
    virtual void SetShowAddTime(bool showing) = 0;
    virtual void ShowPauseButton(bool showing) = 0;

protected:
    ~UI_PlayingUIBase() = default;
};

class UI_PlayingUI_Creator : public UI_CreatorOf<UI_PlayingUI_Creator> {
public:
    UI_PlayingUI_Creator()
        : UI_CreatorOf({.templatePath = "UIPrefab/UI_PlayingUI", .gets = ScreenGets::Creator,
                        .afterHide = AfterHide::Inactive, .remadeOnResize = true}) {}

    // The mini-map's template and the object made from it.
    static constexpr const char* MiniMapTemplate = "UIPrefab/LittlePitchRadax";
    static constexpr const char* MiniMapObjectName = "LittlePitchRadax";

    void Show() override;
    void Hide() override;
    void UpdateScore();
    void ShowPauseButton(bool showing);
    // Shows or hides the stoppage-time box.
    void SetShowAddTime(bool show);

    int scoreUpdates = 0;
    bool pauseButtonShown = true;
    bool addTimeShown = false;

protected:
    void RemakeAtTheScreensSize() override;
};
