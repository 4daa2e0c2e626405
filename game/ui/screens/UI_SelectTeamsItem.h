#pragma once
// One club of a quick-play selection strip: its flag, drawn on its list's own layer.

#include "game/ui/framework/ScrollingListItem.h"

class UI_SelectTeamsItem : public ScrollingListItem {
public:
    static constexpr const char* kTemplate = "UIPrefab/UI_SelectTeamsItem";

    // Loads club `index`'s flag and puts the item on `layer`; returns the flag.
    engine::ScreenTexture* SetTeam(int index, int layer);

    // Set on the template.
    engine::Object* objectFrontTeamFlag = nullptr;
    engine::ScreenTexture* guiTextureTeamFlag = nullptr;
    int ItemIndex = 0;
};
