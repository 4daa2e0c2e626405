#pragma once
// The match HUD, a stand-in: the score line, and the stoppage-time box and the pause button as
// the match switches them (elements of its template; any may be missing). The back key pauses
// the match while the pause button is shown.

#include "game/ui/framework/UI_PlayingUI_Creator.h"

namespace engine {
class Object;
class TextLabel;
}  // namespace engine

class UI_PlayingUI : public UIScreenPattern<UI_PlayingUI, UI_PlayingUIBase> {
public:
    void UpdateScore() override;
    void SetShowAddTime(bool showing) override;
    void ShowPauseButton(bool showing) override;
    // The user's pause: time scale 0, the name label and pass bar hidden, input ignored, the pad
    // and the HUD hidden and the pause screen shown. The match stands still in its pitch state.
    static void PauseTheMatch();

    // Set in the template.
    engine::TextLabel* textScore = nullptr;
    engine::Object* addTimeBox = nullptr;
    engine::Object* bt_Pause = nullptr;
    bool showPause = true;

protected:
    void OnShow(const UIShowArguments&) override { UpdateScore(); }
    void OnFrame() override;
};
