#pragma once
// The match HUD: the two team names, the score ("2 vs 1"), the match clock on a 90-minute scale
// in two labels (the minutes with the first hundredth digit, and the second), the stoppage badge
// ("+" and the stoppage minutes) while the match says so, and the pause group. The pause button,
// the back key or, on a TV box, the remote's X or Y pauses the match while the group shows. Each
// show is a new HUD: the badge hidden and the pause group shown until the match says otherwise.
// The creator shows the mini-map with it by the radar setting.

#include <optional>
#include <string>
#include <utility>

#include "game/ui/framework/UI_PlayingUI_Creator.h"

class MyButton;
class GameTimeController;

namespace engine {
class Object;
class TextLabel;
}  // namespace engine

class UI_PlayingUI : public UIScreenPattern<UI_PlayingUI, UI_PlayingUIBase> {
public:
    // The clock's two texts for the minute m, or none for a minute that leaves the clock as it was
    // (m of -0.1 or less in the running stages).
    static std::optional<std::pair<std::string, std::string>> ClockTexts(const GameTimeController& clock);
    // The badge's stoppage minutes in the clock's stage: 0 outside stoppage time.
    static int StoppageMinutes(const GameTimeController& clock);

    void UpdateScore() override;
    void SetShowAddTime(bool showing) override;
    void ShowPauseButton(bool showing) override;
    // The clock, each rendered frame.
    void UpdateTime();
    // The user's pause: time scale 0, the name label and pass bar hidden, input ignored, the pad
    // and the HUD hidden and the pause screen shown. The match stands still in its pitch state.
    static void PauseTheMatch();

    bool isShowingAddTime = false;
    bool showPause = true;
    // Set in the template.
    MyButton* bt_pause = nullptr;
    engine::Object* object_addTimeBackground = nullptr;
    engine::Object* object_addTimeText = nullptr;
    engine::TextLabel* text_gameAddTime = nullptr;
    engine::Object* object_Pasuse = nullptr;
    engine::TextLabel* text_leftTeamName = nullptr;
    engine::TextLabel* text_rightTeamName = nullptr;
    engine::TextLabel* text_TeamScore = nullptr;
    engine::TextLabel* text_GameSumeTime = nullptr;
    engine::TextLabel* text_gameSumTime_After2 = nullptr;

protected:
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

private:
    bool PauseAsked();
};
