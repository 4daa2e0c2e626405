#pragma once
// The controls, opened from the pause screen: the touch page, or on a TV box the remote's page.
// Its button or the back key returns to the pause screen.

#include "game/ui/framework/UIScreen.h"

class MyButton;
class UI_Help_IJC;

class UI_Help : public UIScreenPattern<UI_Help> {
public:
    void EnableButtons() override;
    void DisableButtons() override;

    // Set in the template.
    MyButton* bt_Help = nullptr;
    UI_Help_IJC* uiHelpIJC = nullptr;
    engine::Object* objectPhone = nullptr;
    engine::Object* objectTV = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;
};
