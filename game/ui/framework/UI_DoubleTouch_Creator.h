#pragma once
// The creator of the match's touch pad (joystick and buttons A and B).

#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/UI_ScreenCreator.h"

class UI_DoubleTouch_Creator : public SolenInstance<UI_DoubleTouch_Creator>, public UI_ScreenCreator {};
