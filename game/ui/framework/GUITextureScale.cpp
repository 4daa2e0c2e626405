#include "game/ui/framework/GUITextureScale.h"

#include "engine/render/ScreenTexture.h"

void GUITextureScale::Init() {
    if (init) return;
    init = true;
    if (engine::ScreenTexture* texture = Texture()) texture->ScaleInsetToScreen();
}
