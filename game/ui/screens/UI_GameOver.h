#pragma once
// The game-over screen, a stand-in with no look until the result screens exist.

#include "game/ui/framework/UIScreen.h"

class UI_GameOver : public UIScreenPattern<UI_GameOver> {};
