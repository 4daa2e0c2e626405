#pragma once
// Line-up reference tables: for each of the 12 formations the position code of every slot and
// where the My Squad screen draws it, and for each of the 32 teams the shirt number of each of
// its 18 squad places (slots 0 to 10, slot 0 the keeper, then the seven substitutes). A number
// belongs to the place, not to the footballer who fills it.

#include <array>
#include <string>

#include "engine/core/Vector3.h"

class SquadData {
public:
    static constexpr int FormationCount = 12;
    static constexpr int SlotCount = 11;
    static constexpr int SubstituteCount = 7;
    static constexpr int PlaceCount = SlotCount + SubstituteCount;
    static constexpr int TeamCount = 32;

    SquadData();

    // Slot marker per formation row and slot column, in the menu scene's space (z always 3).
    std::array<std::array<engine::Vector3, SlotCount>, FormationCount> MySquadPos;
    // Position code per formation row and slot column.
    std::array<std::array<std::string, SlotCount>, FormationCount> MySquadName;

    static const std::array<std::array<int, PlaceCount>, TeamCount> TeamInitalNumber;
};
