#pragma once
// The pause and rest screen, a stand-in with no look. At a break (half time, before extra time
// and between its halves) showing it stops the match clock, and Resume starts the next period
// with a kick-off. After the user's pause from the HUD, Resume hides it, shows the HUD, puts the
// input back as the pause found it (which shows the pad when it was the pad) and sets the time
// scale to 1: the match goes on from the step at which it stopped.

#include "game/ui/framework/UIScreen.h"

class UI_GamePause : public UIScreenPattern<UI_GamePause> {
public:
    static void Resume();

protected:
    // The screen is shown when it is created.
    void OnCreated() override;
};
