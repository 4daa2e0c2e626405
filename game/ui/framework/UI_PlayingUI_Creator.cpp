#include "game/ui/framework/UI_PlayingUI_Creator.h"

void UI_PlayingUI_Creator::Show() {
    ShowScreen();
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) {
        hud->SetShowAddTime(addTimeShown);
        hud->ShowPauseButton(pauseButtonShown);
    }
}

void UI_PlayingUI_Creator::UpdateScore() {
    ++scoreUpdates;
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) hud->UpdateScore();
}

void UI_PlayingUI_Creator::ShowPauseButton(bool showing) {
    pauseButtonShown = showing;
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) hud->ShowPauseButton(showing);
}

void UI_PlayingUI_Creator::SetShowAddTime(bool show) {
    addTimeShown = show;
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) hud->SetShowAddTime(show);
}
