#pragma once
// The creator of the pause and rest screen, an in-match screen: hiding it closes the host's
// feature view and leaves the creator's object inactive.

#include "game/ui/framework/UI_ScreenCreator.h"

class UI_GamePause_Creator : public UI_CreatorOf<UI_GamePause_Creator> {
public:
    UI_GamePause_Creator() : UI_CreatorOf({"UIPrefab/UI_GamePause", ScreenGets::Creator, AfterHide::Inactive, true}) {}
};
