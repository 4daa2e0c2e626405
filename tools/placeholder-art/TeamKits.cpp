/*
 * Adds a picture and a texture for both kits of each team, then the goalkeepers' textures. The
 * entries draw only when called and hold their team by reference, which relies on the list from
 * AllTeams staying alive.
 */
#include "game/data/ResourcesName.h"
#include "tools/placeholder-art/KitPicture.h"
#include "tools/placeholder-art/KitTexture.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Teams.h"

namespace placeholder_art {

void AddTeamKits(ArtCatalogue& catalogue) {
    for (const Team& team : AllTeams())
        for (int kit = 1; kit <= 2; ++kit) {
            catalogue.push_back({KitPicturePath(team, kit), [&team, kit] { return DrawKitPicture(KitOf(team, kit)); }});
            catalogue.push_back({KitTexturePath(team, kit), [&team, kit] { return DrawKitTexture(KitOf(team, kit)); }});
        }
    // Sides count from 1 but the name table from 0, hence side - 1.
    for (int side = 1; side <= ResourcesName::GoalKeeperClothNum; ++side)
        catalogue.push_back({ResourcesName::TextureGoalKeeperClothString[static_cast<size_t>(side - 1)],
                             [side] { return DrawKitTexture(GoalKeeperKit(side)); }});
}

}  // namespace placeholder_art
