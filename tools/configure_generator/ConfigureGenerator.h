#pragma once
// Generates the game's text configuration: invented players, the 32 country and 32 club squads
// and the pool of players that can be acquired in club mode. Deterministic: the same program
// always writes the same text. The shipped assets are its output; after a change, write them
// again with `build/debug/tools/configure_generator/configure-generator assets/Configure` (a test
// compares the committed files with what the generator writes).

#include <string>
#include <vector>

#include "game/data/CountryTeamProperties.h"
#include "game/data/PlayerProperties.h"

namespace tools {

struct GeneratedTeam {
    CountryTeamProperties record;
    // The quality the squad's players are built around (higher is stronger).
    int strength = 0;
};

struct GeneratedConfigure {
    // Ids run from 0 in this order: the country squads, the club squads, then the pool.
    std::vector<PlayerProperties> players;
    std::vector<GeneratedTeam> countries;
    std::vector<GeneratedTeam> clubs;
    std::vector<int> canBuyPlayers;
};

struct ConfigureTexts {
    std::string players;
    std::string teamCountry;
    std::string teamClub;
    std::string canBuyPlayers;
};

GeneratedConfigure GenerateConfigure();
// The four assets in the format the first-start reader takes.
ConfigureTexts WriteConfigureTexts(const GeneratedConfigure& configure);

}  // namespace tools
