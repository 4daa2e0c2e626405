#pragma once
// Each team's two colours, home and away, shared by its flag and both its kits so that a team
// looks the same on every screen and on the pitch. One colour is dark and the other light, so the
// two always stand apart; no two teams have the same pair.

#include "engine/render/Image.h"
#include "tools/placeholder-art/Teams.h"

namespace placeholder_art {

struct TeamColours {
    engine::Rgba8 home;
    engine::Rgba8 away;
};

TeamColours ColoursOf(const Team& team);

}  // namespace placeholder_art
