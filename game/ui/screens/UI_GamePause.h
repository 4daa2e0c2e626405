#pragma once
// The pause and rest screen, a stand-in with no look that serves the breaks only (half time,
// before extra time and between its halves): showing it stops the match clock, and its resume
// button, Resume, starts the next period with a kick-off. The user's own pause comes with the HUD.

#include "game/ui/framework/UIScreen.h"

class UI_GamePause : public UIScreenPattern<UI_GamePause> {
public:
    // Nothing outside a break.
    static void Resume();

protected:
    // The screen is shown when it is created.
    void OnCreated() override;
};
