#pragma once
// What football-sim prints: a match's summary as text or as one JSON object, and the benchmark's
// figures. Timing values are named wall_... or ..._per_second; every other value is the same for
// two runs with the same options.

#include <string>
#include <vector>

#include "apps/football-sim/SimOptions.h"
#include "apps/football-sim/SimRun.h"

namespace footballsim {

std::string MatchText(const SimOptions& options, const SimResult& result);
std::string MatchJson(const SimOptions& options, const SimResult& result);
std::string BenchText(const std::vector<SimResult>& matches);
std::string BenchJson(const std::vector<SimResult>& matches);

}  // namespace footballsim
