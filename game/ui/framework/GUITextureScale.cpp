/*
 * Scales the inset of the object's screen texture a single time and measures half its size on
 * request, whichever of creation and measuring comes first doing the scaling.
 */
#include "game/ui/framework/GUITextureScale.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenTexture.h"

void GUITextureScale::Init() {
    if (init) return;
    // Set before the lookup, so an object that has no texture yet is not tried again.
    init = true;
    if (engine::ScreenTexture* texture = Owner().Get<engine::ScreenTexture>()) texture->ScaleInsetToScreen();
}

engine::Vector3 GUITextureScale::GetHalfWidthAndHeight() {
    Init();
    const engine::ScreenTexture* texture = Owner().Get<engine::ScreenTexture>();
    if (texture == nullptr) return engine::Vector3::zero();
    const engine::Rect& inset = texture->PixelInset();
    return {inset.width / 2.0f / static_cast<float>(engine::Screen::width),
            inset.height / 2.0f / static_cast<float>(engine::Screen::height), 0.0f};
}
