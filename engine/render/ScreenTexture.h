#pragma once
// A texture drawn flat on the screen (a button, a flag, a background), laid out as ScreenLayout
// describes: its object's world position gives the point in the viewport of each camera that
// draws the object's layer (x and y in viewport units; z orders the textures and labels of a
// camera, larger z in front), its object's local scale the part of its size relative to the
// viewport, and the pixel inset the rest.
//
// The tint's components are doubled when drawn: (0.5, 0.5, 0.5, 0.5), the default, draws the
// texture as authored, and alpha 0 hides it. A disabled component is not drawn.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

class ScreenTexture : public Component {
public:
    const TexturePtr& Texture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const Rect& PixelInset() const { return pixelInset_; }
    void SetPixelInset(const Rect& inset) { pixelInset_ = inset; }
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // The colour the texture's pixels are multiplied by: the tint doubled.
    Color DrawnColour() const { return tint_ * 2.0f; }
    bool IsHidden() const { return tint_.a <= 0.0f || !texture_; }

    // Multiplies the pixel inset by (screen width / 800, screen height / 480), for insets laid
    // out for the 800 × 480 reference screen. Each call multiplies again.
    void ScaleInsetToScreen();

    // The drawn rectangle in pixels from the lower-left corner of a viewport of the given size.
    Rect RectInViewport(Vector2 viewportSize) const;
    // The drawn rectangle in screen pixels on a camera that covers the whole screen.
    Rect ScreenRect() const;
    // The drawn rectangle in screen pixels as the camera draws it.
    Rect ScreenRect(const Camera& camera) const;

    // Whether a point in screen pixels lies on the texture laid out on the whole screen, edges
    // included.
    bool HitTest(Vector2 screenPoint) const;
    // The same for the texture as drawn by the camera: a point outside the camera's viewport
    // misses even where the texture's rectangle reaches beyond the viewport.
    bool HitTest(Vector2 screenPoint, const Camera& camera) const;
    // Like HitTest(screenPoint), but points on the edges miss.
    bool HitTestInside(Vector2 screenPoint) const;

protected:
    // Lets go of the picture at once, so that what a destroyed screen used can be unloaded in the
    // frame it goes, before its memory is reclaimed.
    void OnDestroyed() override { texture_.reset(); }

private:
    TexturePtr texture_;
    Rect pixelInset_;
    Color tint_ = Color::NeutralTint();
};

}  // namespace engine
