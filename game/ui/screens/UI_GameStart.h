#pragma once
// The line-up card shown before the kick-off, a stand-in with no look until the card is drawn. The
// walk-on sets which side the next show presents.

#include "game/ui/framework/UIScreen.h"

enum class ShowWhichTeam : int { ShowMyTeam = 0, ShowOppsTeam = 1 };

class UI_GameStart : public UIScreenPattern<UI_GameStart> {
public:
    static inline ShowWhichTeam showWhichTeam = ShowWhichTeam::ShowMyTeam;
};
