#pragma once
// The limited-time offer's packs: the eleven players of each formation, in its slot order.

#include <array>

class LimitedBuyPlayerID {
public:
    static constexpr int FormationCount = 12;
    static constexpr int SlotCount = 11;
    using Pack = std::array<int, SlotCount>;

    static constexpr std::array<Pack, FormationCount> CanBuyPlayerID = {{
        {23, 50, 51, 88, 120, 53, 54, 61, 62, 96, 66},
        {23, 50, 51, 88, 120, 55, 56, 57, 96, 81, 66},
        {23, 50, 51, 88, 120, 55, 56, 96, 64, 65, 66},
        {23, 50, 51, 88, 120, 53, 54, 96, 114, 64, 65},
        {23, 50, 51, 88, 120, 53, 54, 57, 96, 66, 67},
        {23, 50, 51, 88, 120, 53, 54, 57, 94, 61, 62},
        {23, 50, 51, 88, 120, 55, 56, 96, 64, 65, 81},
        {23, 50, 51, 88, 120, 87, 55, 56, 96, 114, 66},
        {23, 50, 51, 88, 120, 53, 54, 57, 96, 81, 63},
        {23, 50, 51, 88, 120, 53, 54, 57, 96, 61, 62},
        {23, 50, 51, 88, 120, 87, 55, 56, 96, 81, 63},
        {23, 50, 51, 88, 120, 87, 96, 61, 62, 81, 66},
    }};

    // The pack of a formation index, clamped to 0 to 11.
    static const Pack& PackOf(int formation);
};
