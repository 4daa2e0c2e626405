/*
 * Parses a seed range and turns a seed into one combination of match settings. The mix reads the
 * seed as a number whose digits have different bases: the lowest picks the tier, the next the
 * frame length, the highest the mode. The table sizes are those bases, so adding an entry changes
 * what a given seed plays.
 */
#include "apps/football-sim/SimSeeds.h"

#include <array>

#include "apps/football-sim/SimOptions.h"
#include "apps/football/CommandLineFlags.h"

namespace footballsim {

namespace {

// The mix's frame lengths, in seconds.
constexpr std::array<float, 3> kMixedFrameLengths = {1.0f / 60.0f, 1.0f / 30.0f, 0.04f};

struct MixedMode {
    GameMode mode;
    WorldCupProgress cupStage;
};

// The mode digit indexes this table, so moving an entry changes the match of seeds already in use.
constexpr std::array<MixedMode, 7> kMixedModes = {{
    {GM_Club, Progress_32},
    {GM_QuickPlay, Progress_32},
    {GM_Country, Progress_32},
    {GM_Country, Progress_16},
    {GM_Country, Progress_8},
    {GM_Country, Progress_4},
    {GM_Country, Progress_2},
}};

// The non-negative remainder, for negative seeds too.
int64_t Remainder(int64_t value, int64_t divisor) { return ((value % divisor) + divisor) % divisor; }

// Rounds down where / rounds towards zero: -1 by 5 gives (-1 - 4) / 5 = -1, not 0. With plain
// division seeds -4 to 4 would share quotient 0 and break the cycle.
int64_t FloorDivided(int64_t value, int64_t divisor) { return (value - Remainder(value, divisor)) / divisor; }

}  // namespace

std::optional<SeedRange> ParseSeedRange(const std::string& text) {
    // The dash between the two seeds is the first one after the first seed's own sign.
    const size_t dash = text.find('-', 1);
    if (dash == std::string::npos) return std::nullopt;
    const auto first = football::ParseNumber<int32_t>(text.substr(0, dash));
    const auto last = football::ParseNumber<int32_t>(text.substr(dash + 1));
    // Equal seeds pass as a range of one; "5--2" parses as 5 and -2 and is refused.
    if (!first || !last || *first > *last) return std::nullopt;
    return SeedRange{*first, *last};
}

SimOptions MixedBySeed(SimOptions options, int32_t seed) {
    const int64_t tiers = static_cast<int64_t>(std::size(SimOptions::kTierScreenHeights));
    const int64_t lengths = static_cast<int64_t>(kMixedFrameLengths.size());
    const int64_t modes = static_cast<int64_t>(kMixedModes.size());
    options.seed = seed;
    options.qualityTier = static_cast<int>(Remainder(seed, tiers));
    options.frameLength = kMixedFrameLengths[static_cast<size_t>(Remainder(FloorDivided(seed, tiers), lengths))];
    // Seed 37: tier 37 mod 5 = 2; 37 / 5 = 7 and 7 mod 3 = 1, so 1/30 s; 37 / 15 = 2, so
    // GM_Country with Progress_32.
    const MixedMode& mixed = kMixedModes[static_cast<size_t>(Remainder(FloorDivided(seed, tiers * lengths), modes))];
    options.mode = mixed.mode;
    options.cupStage = mixed.cupStage;
    return options;
}

std::string MixUsage() {
    // The counts are written out here and do not follow the tables.
    return "  --mix               with --seeds, choose each match's settings from its seed (the soak):\n"
           "                      quality tier seed mod 5; frame length (seed / 5) mod 3: 1/60, 1/30, 0.04 s;\n"
           "                      mode (seed / 15) mod 7: club, quickplay, country with --cup-stage 32, 16, 8,\n"
           "                      4, 2; any 105 seeds in a row play every combination once\n";
}

}  // namespace footballsim
