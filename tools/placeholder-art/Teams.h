#pragma once
// The 32 clubs and 32 countries whose pictures the game loads, taken from the game's own tables
// of names, with the resource paths of their flag, kit pictures and kit textures.

#include <string>
#include <vector>

namespace placeholder_art {

enum class TeamKind { Club, Country };

struct Team {
    TeamKind kind = TeamKind::Club;
    int number = 0;           // the team number, 0 to 31, in its own table
    std::string pictureName;  // the name its pictures are stored under
    std::string label;        // drawn on its flag: a club's initials, a country's three-letter code
};

// The clubs by team number, then the countries by team number.
const std::vector<Team>& AllTeams();

// The team's place in AllTeams: clubs 0 to 31, countries 32 to 63.
int TeamIndex(const Team& team);

std::string FlagPath(const Team& team);
// Kit 1 or 2: the picture shown on the menus and the texture worn on the pitch.
std::string KitPicturePath(const Team& team, int kit);
std::string KitTexturePath(const Team& team, int kit);

}  // namespace placeholder_art
