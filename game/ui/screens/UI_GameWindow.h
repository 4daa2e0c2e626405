#pragma once
// The one modal prompt of the game: a title, two information lines or one middle line, and a
// Yes/No pair or a single middle button. The opener disables its own buttons, sets the kind and
// sends the show message; the prompt answers nothing back: the pressed button carries out its
// kind's consequence, hides the prompt and hands control on (the opener's buttons re-enabled
// through its creator, or the next screen). It lives under the screen manager for the whole run.

#include <array>

#include "game/ui/framework/GameWindowType.h"
#include "game/ui/framework/InputJoystickController.h"
#include "game/ui/framework/UIScreen.h"

class MyButton;
class InputJoystickButtonNode;

namespace engine {
class TextLabel;
}

// The prompt's focus graph: the first list holds the middle button, the second Yes and No; only
// the nodes of the shown layout take the focus.
class UI_GameWindow_InputJoystickController : public InputJoystickController {
public:
    void CreateButtonRelative(bool middleLayout);

    // Set on the template.
    InputJoystickButtonNode* startFocusNodeMiddle = nullptr;
    InputJoystickButtonNode* startFocusNodeLeft = nullptr;
};

class UI_GameWindow : public UIScreenPattern<UI_GameWindow> {
public:
    static inline GameWindowType gameWindowType = GameWindowType::Delete_Club;

    // The league's and the World Cup's training gains of the user's team set back to none.
    static void ClearHasTrainningPlayerClubCapacity();
    static void ClearHasTrainningPlayerWorldCupCapacity();

    // Set in the template.
    MyButton* bt_Yes = nullptr;
    MyButton* bt_No = nullptr;
    MyButton* bt_Middle = nullptr;
    engine::TextLabel* textTitle = nullptr;
    engine::TextLabel* textInfoLine1 = nullptr;
    engine::TextLabel* textInfoLine2 = nullptr;
    engine::TextLabel* textInfoMiddle = nullptr;
    engine::TextLabel* textButtonYes = nullptr;
    engine::TextLabel* textButtonNo = nullptr;
    engine::TextLabel* textButtonMiddle = nullptr;
    engine::Object* objectButtonMiddle = nullptr;
    engine::Object* objectButtonLeftAndRight = nullptr;
    UI_GameWindow_InputJoystickController* uiGameWindowIJC = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

private:
    void PressMiddle();
    void PressYes();
    void PressNo();
};
