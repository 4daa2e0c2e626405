#pragma once
// Where a screen-space texture is drawn and whether a screen point hits it.
//
// A screen-space texture stands at a point in the viewport of the camera that draws it (x and y
// in viewport units, from the object's position). Its drawn rectangle has the size
// scale × viewport size + the pixel inset's size, with the scaled part centred on that point and
// the pixel inset's corner offset from it:
//   x = px·vw − sx·vw/2 + inset.x,  y = py·vh − sy·vh/2 + inset.y,
//   width = sx·vw + inset.width,    height = sy·vh + inset.height.
// A zero scale therefore leaves the pixel inset alone. Screen templates are laid out for an
// 800 × 480 screen; the insets are scaled once to the real screen with ScaleInset.

#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine::ScreenLayout {

inline constexpr float kReferenceWidth = 800.0f;
inline constexpr float kReferenceHeight = 480.0f;

// (screen width / 800, screen height / 480).
Vector2 InsetScale(ScreenSize screen);
// The inset (x, y, width, height) multiplied by (sx, sy, sx, sy) of InsetScale.
Rect ScaleInset(const Rect& inset, ScreenSize screen);
// A normalised rectangle (a camera's viewport) in screen pixels.
Rect ToPixels(const Rect& normalised, ScreenSize screen);

// The drawn rectangle in pixels from the lower-left corner of a viewport of the given size.
Rect RectInViewport(const Vector3& position, const Vector3& scale, const Rect& pixelInset, Vector2 viewportSize);
// A rectangle in viewport pixels moved to screen pixels.
Rect ToScreen(const Rect& rectInViewport, const Rect& viewportPixels);

// The hit test of a texture drawn by a camera with a viewport: a point outside the viewport
// misses; inside it, the point is taken relative to the viewport's corner and tested against
// the rectangle as drawn by that camera. Edges count as inside throughout.
bool HitsInViewport(Vector2 screenPoint, const Rect& viewportPixels, const Rect& rectInViewport);

}  // namespace engine::ScreenLayout
