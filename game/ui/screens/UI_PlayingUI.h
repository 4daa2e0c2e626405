#pragma once
// The match HUD, a stand-in: the score line, and the stoppage-time box and the pause button as
// the match switches them (elements of its template; any may be missing).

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

    // Set in the template.
    engine::TextLabel* textScore = nullptr;
    engine::Object* addTimeBox = nullptr;
    engine::Object* bt_Pause = nullptr;

protected:
    void OnShow(const UIShowArguments&) override { UpdateScore(); }
};
