#pragma once
// What the two components that fit a texture laid out for 800 × 480 to the real screen share:
// the texture's half size and centre in screen fractions, and a further scaling of its inset.
// On an object without a screen texture they do nothing (sizes are zero).

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class ScreenTexture;
}

class ScreenTextureFit : public engine::Component {
public:
    // Half the texture's pixel width and height as fractions of the screen's (z 0).
    engine::Vector3 GetHalfWidthAndHeight();
    // The object's position plus the inset's centre in screen fractions.
    engine::Vector3 getCenterPos() const;
    // Multiplies the pixel inset by (scale_x, scale_y, scale_x, scale_y).
    void scaleImg(float scale_x, float scale_y);

protected:
    // Makes sure the texture is fitted before its size is read.
    virtual void EnsureFitted() {}
    engine::ScreenTexture* Texture() const;
};
