#include "tools/placeholder-art/TeamColours.h"

#include <array>

namespace placeholder_art {

namespace {

constexpr std::array<engine::Rgba8, 8> kDark{{
    {190, 30, 40, 255},   // red
    {30, 70, 180, 255},   // blue
    {25, 25, 30, 255},    // black
    {20, 110, 55, 255},   // green
    {115, 20, 50, 255},   // claret
    {20, 30, 85, 255},    // navy
    {100, 45, 140, 255},  // purple
    {10, 120, 125, 255},  // teal
}};

constexpr std::array<engine::Rgba8, 5> kLight{{
    {245, 245, 245, 255},  // white
    {250, 205, 30, 255},   // yellow
    {120, 185, 235, 255},  // sky blue
    {240, 125, 25, 255},   // orange
    {160, 215, 70, 255},   // lime
}};

}  // namespace

// Team index t gives the dark colour t mod 8; k = t div 8 (0 to 7) picks the light colour
// (k div 2 + t mod 8) mod 5 and whether the dark one is home (k even). Within one dark colour the
// eight values of k give eight different (light colour, order) pairs, so all 64 pairs differ.
TeamColours ColoursOf(const Team& team) {
    const int t = TeamIndex(team);
    const int k = t / static_cast<int>(kDark.size());
    const engine::Rgba8 dark = kDark[static_cast<size_t>(t) % kDark.size()];
    const engine::Rgba8 light = kLight[static_cast<size_t>(k / 2 + t % static_cast<int>(kDark.size())) % kLight.size()];
    return k % 2 == 0 ? TeamColours{dark, light} : TeamColours{light, dark};
}

}  // namespace placeholder_art
