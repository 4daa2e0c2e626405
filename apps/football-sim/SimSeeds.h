#pragma once
// The seeds football-sim plays in one call ("--seeds 1-200") and the soak's mix ("--mix"), which
// chooses each seed's mode, World Cup round, quality tier and frame length from the seed alone.

#include <cstdint>
#include <optional>
#include <string>

namespace footballsim {

struct SimOptions;

struct SeedRange {
    int32_t first = 1;
    int32_t last = 1;

    int64_t Count() const { return static_cast<int64_t>(last) - first + 1; }
};

// "FIRST-LAST", FIRST at most LAST (either may be negative: "-3-2"); none for any other text.
std::optional<SeedRange> ParseSeedRange(const std::string& text);

// The options of the seed's match in the mix: the tier is seed mod 5 (0 to 4), the frame length
// (seed / 5) mod 3 (1/60, 1/30, 0.04 s) and the mode (seed / 15) mod 7 (club, quick play, then the
// World Cup at the rounds of 32, 16, 8, 4 and 2 teams), so that any 105 seeds in a row play every
// combination once.
SimOptions MixedBySeed(SimOptions options, int32_t seed);

// The lines of the usage that say how the mix is chosen.
std::string MixUsage();

}  // namespace footballsim
