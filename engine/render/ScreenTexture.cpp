/*
 * Feeds a texture's transform and pixel inset into ScreenLayout to get its drawn rectangle and hit
 * tests. The overloads without a camera lay it out on the current screen, those with one in that
 * camera's pixel viewport.
 */
#include "engine/render/ScreenTexture.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenLayout.h"

namespace engine {

namespace {

Vector2 FullScreenSize() {
    const ScreenSize screen = CurrentScreen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

// Overwrites the stored inset: at 1600 × 960 a width of 128 becomes 256, and 512 after a second
// call.
void ScreenTexture::ScaleInsetToScreen() { pixelInset_ = ScreenLayout::ScaleInset(pixelInset_, CurrentScreen()); }

Rect ScreenTexture::RectInViewport(Vector2 viewportSize) const {
    // The local scale is used, so a parent's scale does not change the drawn size.
    return ScreenLayout::RectInViewport(GetTransform().Position(), GetTransform().LocalScale(), pixelInset_, viewportSize);
}

Rect ScreenTexture::ScreenRect() const { return RectInViewport(FullScreenSize()); }

Rect ScreenTexture::ScreenRect(const Camera& camera) const {
    const Rect viewport = camera.PixelViewport();
    // Layout needs only the viewport's size; its corner is added afterwards.
    return ScreenLayout::ToScreen(RectInViewport({viewport.width, viewport.height}), viewport);
}

bool ScreenTexture::HitTest(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

bool ScreenTexture::HitTest(Vector2 screenPoint, const Camera& camera) const {
    const Rect viewport = camera.PixelViewport();
    return ScreenLayout::HitsInViewport(screenPoint, viewport, RectInViewport({viewport.width, viewport.height}));
}

bool ScreenTexture::HitTestInside(Vector2 screenPoint) const { return ScreenRect().ContainsStrictly(screenPoint); }

}  // namespace engine
