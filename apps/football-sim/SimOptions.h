#pragma once
// The command line of football-sim.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/football-sim/SimSeeds.h"
#include "game/data/GameMode.h"
#include "game/data/WorldCupProgress.h"

namespace footballsim {

struct SimOptions {
    static constexpr int kDefaultMaxSteps = 500000;
    // The screen heights that choose the five quality tiers, lowest first.
    static constexpr int kTierScreenHeights[] = {240, 360, 480, 720, 1080};
    static constexpr int kDefaultQualityTier = 2;

    int32_t seed = 1;
    int userTeam = 0;
    int opponentTeam = 1;
    GameMode mode = GM_Club;
    // The World Cup round of a match in the World Cup mode.
    WorldCupProgress cupStage = Progress_32;
    // The stored career's league rounds to the season's end (the club mode), or a new World Cup
    // until the user's country is out or champion (the World Cup mode), instead of one match.
    bool season = false;
    bool cup = false;
    // Whether --mode or --cup-stage was given: a season or a cup chooses its own.
    bool modeChosen = false;
    bool cupStageChosen = false;
    // Seconds of regular time; one of the lengths the options offer.
    int matchLength = 240;
    int qualityTier = kDefaultQualityTier;
    float frameLength = 1.0f / 60.0f;
    int maxSteps = kDefaultMaxSteps;
    bool json = false;
    // Where to write one JSON line per match event (with --seeds, the folder of one file per seed);
    // empty for none.
    std::string eventsFile;
    // Where to write the stand trace, a JSON line every 25th logic step; empty for none.
    std::string standTraceFile;
    // Where the store keeps its file; empty for a temporary folder made and removed by the run.
    std::string dataDir;
    // Matches to play for the benchmark; 0 for one match with its summary.
    int bench = 0;
    // One match per seed, each in a process of its own, with an aggregate over them.
    std::optional<SeedRange> seeds;
    // How many of those processes play at once.
    int jobs = 1;
    // Whether a match that stalls is stopped with an error (see SimStallWatch).
    bool stallWatch = true;
    // Each seed's mode, World Cup round, tier and frame length chosen from the seed.
    bool mix = false;
    // Each match played as a new user's first match: the stored match tutorial cleared, the blue
    // side under a scripted user's control through the tutorial and the match.
    bool tutorial = false;
    bool help = false;
};

struct ParsedSimOptions {
    std::optional<SimOptions> options;
    // Why the command line was refused, when it was.
    std::string error;
};

// The arguments after the program's name.
ParsedSimOptions ParseSimOptions(const std::vector<std::string>& args);
std::string SimUsage();
const char* ModeName(GameMode mode);

}  // namespace footballsim
