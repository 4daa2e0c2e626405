/*
 * Converts the texture's pixel inset into screen fractions and scales it, with the screen size
 * read anew at each call.
 */
#include "game/ui/framework/ScreenTextureFit.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenTexture.h"

namespace {

float ScreenWidth() { return static_cast<float>(engine::Screen::width); }
float ScreenHeight() { return static_cast<float>(engine::Screen::height); }

}  // namespace

engine::ScreenTexture* ScreenTextureFit::Texture() const { return Owner().Get<engine::ScreenTexture>(); }

engine::Vector3 ScreenTextureFit::GetHalfWidthAndHeight() {
    // Fitting changes the inset, so it has to come before the read below.
    EnsureFitted();
    const engine::ScreenTexture* texture = Texture();
    if (texture == nullptr) return engine::Vector3::zero();
    const engine::Rect& inset = texture->PixelInset();
    // An inset 200 pixels wide on a screen of 800 gives 200 / 2 / 800 = 0.125.
    return {inset.width / 2.0f / ScreenWidth(), inset.height / 2.0f / ScreenHeight(), 0.0f};
}

engine::Vector3 ScreenTextureFit::getCenterPos() const {
    const engine::Vector3 position = GetTransform().Position();
    const engine::ScreenTexture* texture = Texture();
    if (texture == nullptr) return position;
    // Takes the inset as it stands, without fitting it first. An inset from x -100 with width 200
    // is centred on the position and adds 0.
    const engine::Rect& inset = texture->PixelInset();
    return position + engine::Vector3{(inset.x + inset.width / 2.0f) / ScreenWidth(),
                                      (inset.y + inset.height / 2.0f) / ScreenHeight(), 0.0f};
}

void ScreenTextureFit::scaleImg(float scale_x, float scale_y) {
    engine::ScreenTexture* texture = Texture();
    if (texture == nullptr) return;
    const engine::Rect& inset = texture->PixelInset();
    // The offset scales with the size, so a centred inset stays centred. Calls add up: 2 and then
    // 2 makes 4.
    texture->SetPixelInset({inset.x * scale_x, inset.y * scale_y, inset.width * scale_x, inset.height * scale_y});
}
