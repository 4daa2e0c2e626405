#pragma once
// The creator of the pause and rest screen: showing it shows the screen, which stops the match
// clock.

#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/UI_ScreenCreator.h"
#include "game/ui/screens/UI_GamePause.h"

class UI_GamePause_Creator : public SolenInstance<UI_GamePause_Creator>, public UI_ScreenCreator {
public:
    void Show() override {
        UI_ScreenCreator::Show();
        UI_GamePause::Show();
    }
};
