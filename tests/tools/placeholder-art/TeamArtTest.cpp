// Each team's flag and kits: told apart from every other team's, and dressed in its own colours.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/TeamColours.h"
#include "tools/placeholder-art/Teams.h"

namespace placeholder_art {
namespace {

std::map<std::string, engine::Image> DrawAll() {
    std::map<std::string, engine::Image> pictures;
    for (const PlaceholderArt& art : AllPlaceholderArt()) pictures.emplace(art.path, art.draw());
    return pictures;
}

const std::map<std::string, engine::Image>& Pictures() {
    static const std::map<std::string, engine::Image> pictures = DrawAll();
    return pictures;
}

const engine::Image& Picture(const std::string& path) {
    static const engine::Image none;
    const auto it = Pictures().find(path);
    if (it != Pictures().end()) return it->second;
    ADD_FAILURE() << path << " is not in the catalogue";
    return none;
}

auto Key(engine::Rgba8 c) { return std::tuple(c.r, c.g, c.b, c.a); }

// The opaque colour that covers the most pixels.
engine::Rgba8 MainColour(const engine::Image& image) {
    std::map<std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>, int> counts;
    engine::Rgba8 main{};
    int most = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Rgba8 c = image.At(x, y);
            if (c.a == 255 && ++counts[Key(c)] > most) {
                most = counts[Key(c)];
                main = c;
            }
        }
    return main;
}

TEST(TeamArt, EveryClubAndCountryHasItsOwnFlag) {
    std::set<std::vector<uint8_t>> flags;
    for (const Team& team : AllTeams()) {
        const engine::Image& flag = Picture(FlagPath(team));
        EXPECT_TRUE(flags.insert(flag.rgba).second) << FlagPath(team) << " looks like another team's flag";
    }
}

// Kit 1 is mostly the home colour and kit 2 mostly the away colour, on the menus' picture and on
// the texture the bodies wear alike; the picture's background is transparent.
TEST(TeamArt, EachKitIsMostlyItsTeamsHomeOrAwayColour) {
    for (const Team& team : AllTeams()) {
        const TeamColours colours = ColoursOf(team);
        EXPECT_NE(colours.home, colours.away) << team.pictureName;
        for (const auto& [kit, colour] : {std::pair{1, colours.home}, std::pair{2, colours.away}}) {
            const engine::Image& picture = Picture(KitPicturePath(team, kit));
            EXPECT_EQ(MainColour(picture), colour) << KitPicturePath(team, kit);
            EXPECT_EQ(picture.At(0, 0).a, 0) << KitPicturePath(team, kit);
            EXPECT_EQ(MainColour(Picture(KitTexturePath(team, kit))), colour) << KitTexturePath(team, kit);
        }
    }
}

}  // namespace
}  // namespace placeholder_art
