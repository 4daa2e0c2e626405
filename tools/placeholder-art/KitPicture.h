#pragma once
// The menus' picture of a kit: a shirt seen from the front, with a dark outline, on a transparent
// background.

#include "engine/render/Image.h"
#include "tools/placeholder-art/KitDesign.h"

namespace placeholder_art {

engine::Image DrawKitPicture(const KitDesign& design);

}  // namespace placeholder_art
