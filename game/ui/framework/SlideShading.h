#pragma once
// The shading of the sliding pictures by where they stand: a picture k legs from the centre
// (0 in the centre, 1 at a side place) takes the front look moved k times the step towards the
// side look, in tint and in pixel inset. Beyond the side places (k > 1) the same line goes on,
// but tints and inset sizes stop at 0.

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {
class ScreenTexture;
}

namespace SlideShading {

struct Look {
    engine::Color tint;
    engine::Rect inset;
};

// k for a picture at x: (centre - x) / leftLeg left of the centre, (x - centre) / rightLeg
// elsewhere. A leg that is not above 0 puts every picture off the centre at the side look.
float LegsFromCentre(float x, float centre, float leftLeg, float rightLeg);
Look LookAt(float k, const Look& front, const Look& side);
void Apply(engine::ScreenTexture& picture, const Look& look);

}  // namespace SlideShading
