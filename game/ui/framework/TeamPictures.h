#pragma once
// The pictures and names of team n (0 to 31) as the choosers show them: a club's or a country's
// flag, kit 1 or 2, and the name shown. A picture that is missing is null (the registry warns);
// a number outside 0 to 31 gives no picture and an empty name, with a warning.

#include <string>

#include "engine/render/Texture.h"
#include "game/ui/framework/ChooseClubOrConutry.h"

namespace engine {
class TextLabel;
}

namespace TeamPictures {

// Only the World Cup choice shows countries; the league and the friendlies show clubs.
bool ShowsCountries(ChooseClubOrConutry purpose);
engine::TexturePtr Flag(bool country, int team);
engine::TexturePtr Kit(bool country, int team, int kit);
const std::string& Name(bool country, int team);
// Puts the name of the team the purpose shows on the label (none: nothing).
void ShowName(engine::TextLabel* label, ChooseClubOrConutry purpose, int team);

}  // namespace TeamPictures
