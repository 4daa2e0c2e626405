/*
 * Plain arithmetic, without stored state, that turns viewport-relative placement and pixel insets
 * into pixel rectangles. RectInViewport lays a texture out relative to its viewport's corner;
 * ToScreen then adds that corner to the rectangle, while HitsInViewport subtracts it from the
 * point, so drawing and hit testing work from the same rectangle.
 */
#include "engine/render/ScreenLayout.h"

namespace engine::ScreenLayout {

Vector2 InsetScale(ScreenSize screen) {
    return {static_cast<float>(screen.width) / kReferenceWidth, static_cast<float>(screen.height) / kReferenceHeight};
}

Rect ScaleInset(const Rect& inset, ScreenSize screen) {
    const Vector2 s = InsetScale(screen);
    // The axes scale independently, so an inset can change shape: 64 × 64 becomes 128 × 64 on a
    // 1600 × 480 screen.
    return {inset.x * s.x, inset.y * s.y, inset.width * s.x, inset.height * s.y};
}

Rect ToPixels(const Rect& normalised, ScreenSize screen) {
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    return {normalised.x * w, normalised.y * h, normalised.width * w, normalised.height * h};
}

Rect RectInViewport(const Vector3& position, const Vector3& scale, const Rect& pixelInset, Vector2 viewportSize) {
    const float scaledWidth = scale.x * viewportSize.x;
    const float scaledHeight = scale.y * viewportSize.y;
    // With position.x 0.5, scale.x 0 and an inset of x -64, width 128 in an 800-pixel viewport, x
    // is 400 - 0 - 64 = 336 and the width 128, centred on 400.
    return {position.x * viewportSize.x - scaledWidth * 0.5f + pixelInset.x,
            position.y * viewportSize.y - scaledHeight * 0.5f + pixelInset.y, scaledWidth + pixelInset.width,
            scaledHeight + pixelInset.height};
}

Rect ToScreen(const Rect& rectInViewport, const Rect& viewportPixels) {
    return {rectInViewport.x + viewportPixels.x, rectInViewport.y + viewportPixels.y, rectInViewport.width,
            rectInViewport.height};
}

bool HitsInViewport(Vector2 screenPoint, const Rect& viewportPixels, const Rect& rectInViewport) {
    if (!viewportPixels.Contains(screenPoint)) return false;
    return rectInViewport.Contains(screenPoint - Vector2{viewportPixels.x, viewportPixels.y});
}

}  // namespace engine::ScreenLayout
