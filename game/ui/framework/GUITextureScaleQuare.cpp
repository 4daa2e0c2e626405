/*
 * Scales a texture's inset at creation, taking both sides from one ratio.
 */
#include "game/ui/framework/GUITextureScaleQuare.h"

#include "engine/render/Camera.h"
#include "engine/render/ScreenLayout.h"
#include "engine/render/ScreenTexture.h"

void GUITextureScaleQuare::OnCreated() {
    engine::ScreenTexture* texture = Texture();
    if (texture == nullptr) return;
    const engine::Vector2 scale = engine::ScreenLayout::InsetScale(engine::CurrentScreen());
    const engine::Rect& inset = texture->PixelInset();
    // With scale (1.5, 2) and a 100 by 100 inset, width gives a side of 150 and height one of 200.
    const float side = currentRadio == WidthOrHeightRadio::width ? inset.width * scale.x : inset.height * scale.y;
    texture->SetPixelInset({inset.x * scale.x, inset.y * scale.y, side, side});
}
