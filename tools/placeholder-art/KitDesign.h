#pragma once
// The look of one kit: the shirt's main colour, the trim colour (collar, cuffs, hem, the shirt's
// pattern and the shorts) and the pattern. The kit picture and the kit texture draw the same
// design, so a team wears on the pitch what the menus show.

#include <string>

#include "engine/render/Image.h"
#include "tools/placeholder-art/Teams.h"

namespace placeholder_art {

enum class ShirtPattern { Plain, Stripes, Hoops, Sash, ChestBand };

struct KitDesign {
    engine::Rgba8 shirt;
    engine::Rgba8 trim;
    ShirtPattern pattern = ShirtPattern::Plain;
};

// Kit 1 is the home colour trimmed with the away colour, kit 2 the other way round; both kits
// of a team share its pattern.
KitDesign KitOf(const Team& team, int kit);
// The keeper's kit of the blue side (1) or the red side (2), the same for every team.
KitDesign GoalKeeperKit(int side);

// The colour of pixel (x, y) of a shirt front drawn `width` × `height` pixels. The pattern is
// narrower than the plain parts, so the main colour always covers most of the shirt.
engine::Rgba8 ShirtColourAt(const KitDesign& design, int x, int y, int width, int height);

}  // namespace placeholder_art
