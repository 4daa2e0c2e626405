#pragma once
// One tile of the formation chooser: the formation's picture and its name picture over the
// tile's button.

#include "game/ui/framework/TopToDownList.h"

namespace engine {
class ScreenTexture;
}

class UI_MySquad_SquadItem : public TopToDownListItem {
public:
    // Set on the template.
    engine::ScreenTexture* guiTextureSquad = nullptr;
    engine::ScreenTexture* guiTextureSquadName = nullptr;
};
