#pragma once
// The creator of the pause and rest screen, an in-match screen: hiding it closes the host's
// feature view and leaves the creator's object inactive.

#include "game/ui/framework/UI_ScreenCreator.h"

class UI_GamePause_Creator : public UI_CreatorOf<UI_GamePause_Creator> {
public:
    static constexpr std::string_view kTemplatePath = "UIPrefab/UI_GamePause";

    UI_GamePause_Creator() : UI_CreatorOf({kTemplatePath, ScreenGets::Creator, AfterHide::Inactive, true}) {}
};
