#pragma once
// The texture a footballer's body wears, top to bottom: the shirt with its collar, the shorts in
// the trim colour, and the socks in the shirt colour turned over in the trim colour.

#include "engine/render/Image.h"
#include "tools/placeholder-art/KitDesign.h"

namespace placeholder_art {

engine::Image DrawKitTexture(const KitDesign& design);

}  // namespace placeholder_art
