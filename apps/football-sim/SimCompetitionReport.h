#pragma once
// What football-sim prints for a season or a cup: a line per match with its counted score and the
// user's position after it, then the reward, the stage reached, the coins and the points; as text
// or as one JSON object. Nothing in it is a timing: two runs with the same options print the same.

#include <string>
#include <vector>

#include "apps/football-sim/SimCompetition.h"
#include "apps/football-sim/SimOptions.h"

namespace footballsim {

struct SimCompetitionRun {
    SimCompetitionStart start;
    std::vector<SimCompetitionMatch> matches;
    SimCompetitionEnd end;
};

std::string CompetitionText(const SimOptions& options, const SimCompetitionRun& run);
std::string CompetitionJson(const SimOptions& options, const SimCompetitionRun& run);

}  // namespace footballsim
