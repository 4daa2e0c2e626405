#pragma once
// The screen a stopped match stands behind, with two layouts in one template: the pause (Resume,
// Squad, Settings, Quit, Help), opened by the HUD's pause, and the rest (a caption, Resume and
// Squad), opened by the pitch state GamePause at half time, before extra time and at the
// extra-time break. Both show the flags, names and score. It acts on one button a frame; the back
// key resumes. Resuming a rest starts the next period with a kick-off by the side of the table
// below; resuming a pause shows the HUD, puts the input back as the pause found it (which shows
// the pad when it was the pad) and goes on from the very step at which the match stopped.

#include <optional>
#include <string>

#include "game/match/pitch/GameTimeController.h"
#include "game/ui/framework/InputJoystickController.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_Manage_Message.h"

class MyButton;
class InputJoystickButtonContainerList;
class InputJoystickButtonNode;

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

// The pause screen's focus graph: the pause layout's list and the rest layout's, each with its
// first node; only the shown layout's list takes the focus.
class UI_GamePause_IJC : public InputJoystickController {
public:
    void CreateButtonRelative(bool isShowingHalf);
    void SetCurrentShowing(bool isShowingHalf);

    // Set on the template.
    InputJoystickButtonNode* startNormalFocusNode = nullptr;
    InputJoystickButtonNode* startHalfFocusNode = nullptr;
    InputJoystickButtonContainerList* normalList = nullptr;
    InputJoystickButtonContainerList* halfList = nullptr;
};

// A rest between periods: its caption, the period it leads to and whether the side that kicked
// off the match kicks it off.
struct RestBreak {
    const char* caption;
    CurrentGameTimeStage next;
    bool matchKickOffSide;
};

class UI_GamePause : public UIScreenPattern<UI_GamePause> {
public:
    // The rest at the clock stage; none outside the three rests (an ordinary pause).
    static std::optional<RestBreak> RestAt(CurrentGameTimeStage stage);
    // Resumes the running match: a rest starts its next period, a pause goes on at once with the
    // pad and the HUD back. Nothing without a match.
    static void Resume();

    void Hide() override;
    void EnableButtons() override;
    void DisableButtons() override;

    // Set in the template.
    UI_GamePause_IJC* uiGamePauseIJC = nullptr;
    engine::TextLabel* blueTeamName = nullptr;
    engine::TextLabel* blueTeamScore = nullptr;
    engine::TextLabel* RedTeamName = nullptr;
    engine::TextLabel* RedTeamScore = nullptr;
    engine::ScreenTexture* blueTeamFlag = nullptr;
    engine::ScreenTexture* RedTeamFlag = nullptr;
    MyButton* bt_resume = nullptr;
    MyButton* bt_Squad = nullptr;
    MyButton* bt_Settings = nullptr;
    MyButton* bt_Quit = nullptr;
    MyButton* bt_Help = nullptr;
    engine::Object* objectNormal = nullptr;
    MyButton* bt_Resume_Rest = nullptr;
    MyButton* bt_Squad_Rest = nullptr;
    engine::TextLabel* textTimeHints = nullptr;
    engine::Object* objectHalfTime = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

private:
    void ResumeFromScreen();
    void OpenOverTheMatch(UI_Manage_Message show);
    void OpenOverThisScreen(UI_Manage_Message show);
};
