/*
 * Turns a team and a kit number into two colours and a pattern, then answers for one pixel at a
 * time whether it shows the shirt or the trim. ShirtColourAt keeps no state, so pixels can be
 * asked for in any order.
 */
#include "tools/placeholder-art/KitDesign.h"

#include <array>

#include "tools/placeholder-art/TeamColours.h"

namespace placeholder_art {

namespace {

constexpr std::array<ShirtPattern, 5> kPatterns{ShirtPattern::Plain, ShirtPattern::Stripes, ShirtPattern::Hoops,
                                                ShirtPattern::Sash, ShirtPattern::ChestBand};

bool InPattern(ShirtPattern pattern, int x, int y, int width, int height) {
    switch (pattern) {
        case ShirtPattern::Plain: return false;
        // Two columns in every eight take the trim: 6, 7, 14, 15 and so on.
        case ShirtPattern::Stripes: return x % 8 >= 6;
        case ShirtPattern::Hoops: return y % 8 >= 6;
        case ShirtPattern::Sash: {
            const int across = x * height - y * width;  // zero on the diagonal from top left
            // On a 64 by 64 shirt across is 64 * (x - y) and the limit is 682, so the sash covers
            // the 11 pixels from the diagonal rightwards.
            return across >= 0 && across < width * height / 6;
        }
        case ShirtPattern::ChestBand: return y >= height * 3 / 10 && y < height * 9 / 20;
    }
    return false;
}

}  // namespace

KitDesign KitOf(const Team& team, int kit) {
    const TeamColours colours = ColoursOf(team);
    // Stepping by one and a half spreads neighbouring teams over the patterns: indexes 0 to 4 pick
    // 0, 1, 3, 4 and 1.
    const ShirtPattern pattern = kPatterns[static_cast<size_t>(TeamIndex(team) * 3 / 2) % kPatterns.size()];
    // Any kit number other than 2 gets the home colours.
    if (kit == 2) return {colours.away, colours.home, pattern};
    return {colours.home, colours.away, pattern};
}

KitDesign GoalKeeperKit(int side) {
    if (side == 2) return {{95, 95, 100, 255}, {250, 220, 40, 255}, ShirtPattern::ChestBand};
    return {{60, 200, 90, 255}, {25, 25, 30, 255}, ShirtPattern::ChestBand};
}

engine::Rgba8 ShirtColourAt(const KitDesign& design, int x, int y, int width, int height) {
    return InPattern(design.pattern, x, y, width, height) ? design.trim : design.shirt;
}

}  // namespace placeholder_art
