/*
 * Turns a picture's distance from the centre into a factor k and blends two looks by it, ready to
 * be set on the picture.
 */
#include "game/ui/framework/SlideShading.h"

#include <algorithm>

#include "engine/render/ScreenTexture.h"

namespace SlideShading {

// With centre 0.5 and right leg 0.4, x = 0.7 gives 0.5.
float LegsFromCentre(float x, float centre, float leftLeg, float rightLeg) {
    const float offset = x < centre ? centre - x : x - centre;
    const float leg = x < centre ? leftLeg : rightLeg;
    if (leg > 0.0f) return offset / leg;
    return offset > 0.0f ? 1.0f : 0.0f;
}

Look LookAt(float k, const Look& front, const Look& side) {
    // From 0.5 to 0.2, k = 2 gives -0.1, which atLeastZero raises to 0; inset x and y may go
    // negative.
    const auto line = [k](float from, float to) { return from - k * (from - to); };
    const auto atLeastZero = [&line](float from, float to) { return std::max(0.0f, line(from, to)); };
    return {{atLeastZero(front.tint.r, side.tint.r), atLeastZero(front.tint.g, side.tint.g), atLeastZero(front.tint.b, side.tint.b),
             atLeastZero(front.tint.a, side.tint.a)},
            {line(front.inset.x, side.inset.x), line(front.inset.y, side.inset.y),
             atLeastZero(front.inset.width, side.inset.width), atLeastZero(front.inset.height, side.inset.height)}};
}

void Apply(engine::ScreenTexture& picture, const Look& look) {
    picture.SetTint(look.tint);
    picture.SetPixelInset(look.inset);
}

}  // namespace SlideShading
