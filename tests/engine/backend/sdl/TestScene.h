#pragma once
// A small fixed scene that uses every kind of drawing: a textured ground with a line on it, a
// box, a sphere with a blob shadow, a capsule and a post under a main camera; an overview camera
// in a corner viewport; and, for a screen camera, a button texture with a label on it, a label
// of two centred lines with a shadow and a label at the bottom right. The screen parts are laid
// out for 800 × 480 and scaled to the screen, as screen templates are.

#include "engine/render/TextureRegistry.h"

namespace engine::testing {

void BuildTestScene(TextureRegistry& textures);

}  // namespace engine::testing
