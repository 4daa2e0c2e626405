#pragma once
// How a surface is coloured: a colour, an optional main texture, and the texture's scale and
// offset in texture coordinates (for picking one cell of an atlas: scale (0.2, 1/6) shows a
// fifth of the width and a sixth of the height, the offset moves to the cell).
// A material is a value: a visual keeps its own copy, so changing it affects that visual only.

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
    std::string path;
    Color colour = Color::White();
    TexturePtr mainTexture;
    Vector2 textureScale{1.0f, 1.0f};
    Vector2 textureOffset{0.0f, 0.0f};
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace engine
