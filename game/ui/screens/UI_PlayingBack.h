#pragma once
// The replay overlay, a stand-in with no look until the match's screens exist.

#include "game/ui/framework/UIScreen.h"

class UI_PlayingBack : public UIScreenPattern<UI_PlayingBack> {};
