#pragma once
// The creator of the pause and rest screen.

#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/UI_ScreenCreator.h"

class UI_GamePause_Creator : public SolenInstance<UI_GamePause_Creator>, public UI_ScreenCreator {};
